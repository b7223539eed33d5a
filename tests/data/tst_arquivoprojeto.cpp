/*
 * Tests saving and loading the project file, a SQLite database with a single DESTINOS_EXTRAS
 * table, through TDtm_Destino. Each test builds a project in memory (Projeto or row by row), saves
 * or loads it, then compares the rows, labels and filter state before and after with Conteudo,
 * Destinos and Rotulos. The file itself is also read with plain SQL (Sql), or built by hand to be
 * damaged. All files live in one temporary folder that lasts for the whole run, so each test uses
 * its own file name.
 */
#include <QtTest>

#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "data/UConexaoSqlite.h"
#include "dtm_fixture.h"
#include "panel/UErro.h"

// The project file: what it holds, the round trip, and damaged or unwritable files.
class TesteArquivoProjeto : public QObject {
    Q_OBJECT

    QTemporaryDir pasta;

    // Every file the tests touch sits in the one temporary folder created with the object.
    QString Caminho(const QString &nome) const { return pasta.filePath(nome); }

    static QByteArray Ler(const QString &arquivo)
    {
        QFile f(arquivo);
        // A file that cannot be opened reads as an empty array, the same as an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void Escrever(const QString &arquivo, const QByteArray &bytes)
    {
        QFile f(arquivo);
        // Opening with WriteOnly truncates, so any earlier content is replaced; if the open fails,
        // the current test is marked failed.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Runs statements on a database file; the first value of the last one's first row.
    static QVariant Sql(const QString &arquivo, const QStringList &comandos)
    {
        // Any statement that fails aborts the whole run, printing that statement. With no result
        // row (CREATE, INSERT), an invalid QVariant comes back.
        TConexaoSqlite conexao(arquivo, false);
        QSqlQuery consulta(conexao.Banco());
        for (const QString &comando : comandos) {
            if (!consulta.exec(comando))
                qFatal("%s", qPrintable(comando));
        }
        return consulta.next() ? consulta.value(0) : QVariant();
    }

    // Every stored value of every row, both kinds, destinations first.
    static QList<QVariantList> Conteudo(TDtm_Destino &d)
    {
        QList<QVariantList> linhas;
        // The current filter is kept so the caller sees the table as it was. Rows are collected
        // with the filter off and then on, which puts the destinations before the extras.
        const bool extra = d.FiltroExtra();
        for (bool tipo : {false, true}) {
            d.DefinirFiltroExtra(tipo);
            TTabelaMemoria &t = d.Cds_DestinosExtras;
            for (int l = 0; l < t.QuantidadeDeLinhas(); ++l) {
                QVariantList valores;
                for (int c = 0; c < t.QuantidadeDeColunas(); ++c)
                    valores << t.ValorNaLinha(l, c);
                linhas << valores;
            }
        }
        d.DefinirFiltroExtra(extra);
        return linhas;
    }

    // A database whose table page lists its rows out of rowid order, as in a
    // damaged file: the first row's rowid, a one-byte number, made 127.
    QByteArray ForaDeOrdem() const
    {
        const QString arquivo = Caminho(u"fora de ordem.ar1"_s);
        Sql(arquivo, {u"CREATE TABLE DESTINOS_EXTRAS (PAINEL INTEGER, NRO_DESTINO INTEGER, EXTRA INTEGER)"_s,
                      u"INSERT INTO DESTINOS_EXTRAS VALUES (1, 1, 0)"_s, u"INSERT INTO DESTINOS_EXTRAS VALUES (1, 2, 0)"_s});
        // rootpage is never 1 here, because page 1 holds sqlite_master, so the 100-byte file
        // header never sits in front of this page's header.
        const int raiz = Sql(arquivo, {u"SELECT rootpage FROM sqlite_master WHERE name = 'DESTINOS_EXTRAS'"_s}).toInt();
        QByteArray b = Ler(arquivo);
        const auto u16 = [&](qsizetype i) { return quint8(b[i]) << 8 | quint8(b[i + 1]); }; // big-endian
        // Offset 16 of the SQLite header holds the page size, and pages are numbered from 1. With
        // 4096-byte pages and root page 2, the page starts at byte 4096.
        const qsizetype pagina = qsizetype(raiz - 1) * u16(16);
        // A leaf page: an 8-byte header, then the cell offsets in rowid order;
        // a cell starts with its length and its rowid.
        const qsizetype celula = pagina + u16(pagina + 8);
        // The byte after the one-byte payload length is the rowid. Setting it to 127 gives rowids
        // 127 then 2, so the cell order no longer matches rowid order.
        b[celula + 1] = 127;
        return b;
    }

    // Destinations 1..2 on positions 1 and 2 and one extra on position 1.
    static void Projeto(TDtm_Destino &d)
    {
        d.AbrirTabelas({});
        // These five rows are written with the extra filter off. The next Gravar, with the filter
        // on, adds one extra, which salvaAmbosOsTipos sees as EXTRA values 000001.
        Gravar(d, QStringList{u"1/1"_s, u"1/2"_s, u"2/1"_s, u"2/2"_s, u"1/3/N"_s});
        d.DefinirFiltroExtra(true);
        Gravar(d, u"1/1"_s);
        d.DefinirFiltroExtra(false);
        d.ReconstruirRotulos(true);
    }

private slots:
    // An invalid folder would make every path from Caminho unusable.
    void initTestCase() { QVERIFY(pasta.isValid()); }
    void idaEVolta();
    void salvaAmbosOsTipos_data();
    void salvaAmbosOsTipos();
    void colunasDesconhecidasEFaltantes();
    void arquivoDanificado_data();
    void arquivoDanificado();
    void gravacaoImpossivel_data();
    void gravacaoImpossivel();
};

// Every column type, NULLs, texts beyond Latin-1 and content texts holding every byte.
void TesteArquivoProjeto::idaEVolta()
{
    QByteArray todosOsBytes;
    for (int b = 0; b < 256; ++b)
        todosOsBytes.append(char(b));
    TDtm_Destino d;
    d.AbrirTabelas({});
    TTabelaMemoria &t = d.Cds_DestinosExtras;
    t.Acrescentar();
    for (int c = 0; c < t.QuantidadeDeColunas(); ++c) {
        const TColunaTabela &coluna = t.Coluna(c);
        if (coluna.Calculada)
            continue;
        QVariant valor;
        switch (coluna.Tipo) {
        // Mixes negative, zero and large values: column 4 gets 400000, column 6 gets -6, column 0
        // gets 0.
        case TTipoColuna::Inteiro: valor = c % 3 == 0 ? -c : c * 100000; break;
        case TTipoColuna::Booleano: valor = c % 2 == 0; break;
        case TTipoColuna::Texto: valor = u"Estação São João € %1"_s.arg(c); break;
        // The column index is appended so each blob is different and a value landing in the wrong
        // column would be caught.
        case TTipoColuna::Blob: valor = todosOsBytes + QByteArray::number(c); break;
        }
        t.DefinirValor(coluna.Nome, valor);
    }
    // These two are set after the loop, replacing whatever the loop gave them.
    t.DefinirValor(u"COR_FUNDO"_s, 0x00FFFFFF);
    t.DefinirValor(u"EXTRA"_s, false);
    d.GravarPendente();
    Gravar(d, QStringList{u"2/1"_s, u"1/2/N"_s});
    t.Acrescentar(); // every column empty, even the one with a default
    // Setting TIPOONIBUS to null explicitly means that null, not a default, must survive the round
    // trip.
    t.DefinirValor(u"TIPOONIBUS"_s, QVariant());
    d.GravarPendente();
    d.DefinirFiltroExtra(true);
    Gravar(d, QStringList{u"1/1"_s, u"4/1"_s});
    const QList<QVariantList> antes = Conteudo(d);
    const QStringList rotulos = Rotulos(d);

    const QString arquivo = Caminho(u"ida e volta.ar1"_s);
    // Saving must leave the in-memory state alone: the extra filter stays on, and the labels and
    // every row stay the same.
    QVERIFY(d.SalvarArquivo(arquivo));
    QVERIFY(d.FiltroExtra());
    QCOMPARE(Rotulos(d), rotulos);
    QCOMPARE(Conteudo(d), antes);

    TDtm_Destino outro;
    // A second, fresh object loading the file must see exactly the rows that were saved.
    QVERIFY(outro.AbrirTabelas(arquivo));
    QCOMPARE(Conteudo(outro), antes);

    // The file as other tools see it.
    QCOMPARE(Sql(arquivo, {u"PRAGMA user_version"_s}), QVariant(1));
    QStringList colunas;
    {
        TConexaoSqlite conexao(arquivo, true);
        QSqlQuery consulta(conexao.Banco());
        QVERIFY(consulta.exec(u"PRAGMA table_info(DESTINOS_EXTRAS)"_s));
        while (consulta.next())
            colunas << consulta.value(1).toString() + u' ' + consulta.value(2).toString();
    }
    // The file stores one column fewer than the table: ROTULO is not written.
    QCOMPARE(colunas.size(), t.QuantidadeDeColunas() - 1);
    QCOMPARE(colunas.first(), u"TIPOONIBUS INTEGER"_s);
    QVERIFY(!colunas.contains(u"ROTULO TEXT"_s));
    QVERIFY(colunas.contains(u"EXTRA INTEGER"_s));
    QVERIFY(colunas.contains(u"ROTULO1 TEXT"_s));
    QVERIFY(colunas.contains(u"CONFIG_PAINEL1 BLOB"_s));
    QCOMPARE(colunas.last(), u"TAMANHO_MENSAGEM INTEGER"_s);
    // ROTULO8 is filled only in the first row, which the loop gave every column.
    const QString primeira = u"SELECT %1 FROM DESTINOS_EXTRAS WHERE ROTULO8 IS NOT NULL"_s;
    // EXTRA must be stored as the integer 0 and CONFIG_PAINEL1 as a blob, not as text.
    QCOMPARE(Sql(arquivo, {primeira.arg(u"typeof(EXTRA) || EXTRA || typeof(CONFIG_PAINEL1)"_s)}),
             QVariant(u"integer0blob"_s));
    // Casting to BLOB exposes the raw bytes, which shows the text is stored as UTF-8.
    QCOMPARE(Sql(arquivo, {primeira.arg(u"CAST(ROTULO1 AS BLOB)"_s)}).toByteArray(),
             u"Estação São João € %1"_s.arg(t.IndiceDaColuna(u"ROTULO1"_s)).toUtf8());
    // Exactly one row, the second one appended, has all of these columns null.
    QCOMPARE(Sql(arquivo, {u"SELECT count(*) FROM DESTINOS_EXTRAS WHERE TIPOONIBUS IS NULL AND "
                           "CONFIG_PAINEL1 IS NULL AND ROTULO1 IS NULL AND NOVO IS NULL"_s}),
             QVariant(1));
    // No file whose name contains the project name plus a dot, such as a temporary or journal
    // file, may stay beside the project.
    QVERIFY(QDir(pasta.path()).entryList(QDir::Files).filter(u"ida e volta.ar1."_s).isEmpty());
}

void TesteArquivoProjeto::salvaAmbosOsTipos_data()
{
    QTest::addColumn<bool>("extra");
    QTest::newRow("mostrando destinos") << false;
    QTest::newRow("mostrando extras") << true;
}

void TesteArquivoProjeto::salvaAmbosOsTipos()
{
    QFETCH(bool, extra);
    TDtm_Destino d;
    Projeto(d);
    d.DefinirFiltroExtra(extra);
    d.ReconstruirRotulos(true);
    const QStringList destinos = Destinos(d);
    const QStringList rotulos = Rotulos(d);
    const QString arquivo = Caminho(u"tipos.ar1"_s);
    // The target starts out as a non-database file, so a save must replace it rather than open it.
    Escrever(arquivo, "o arquivo anterior é substituído");

    QVERIFY(d.SalvarArquivo(arquivo));
    // Both kinds are written whichever filter is shown: five destinations with EXTRA 0, then the
    // extra with 1.
    QCOMPARE(Sql(arquivo, {u"SELECT group_concat(EXTRA, '') FROM DESTINOS_EXTRAS"_s}), QVariant(u"000001"_s));
    QCOMPARE(d.FiltroExtra(), extra);
    QCOMPARE(Destinos(d), destinos);
    QCOMPARE(Rotulos(d), rotulos);
}

// A file column the table lacks is skipped; a table column the file lacks is empty in every row.
void TesteArquivoProjeto::colunasDesconhecidasEFaltantes()
{
    const QString arquivo = Caminho(u"colunas.ar1"_s);
    // XYZ does not exist in the table; the lowercase painel still fills PAINEL; ROTULO holds text
    // that must not reach the labels.
    Sql(arquivo, {u"CREATE TABLE DESTINOS_EXTRAS (XYZ TEXT, painel INTEGER, NRO_DESTINO INTEGER, ROTULO1 TEXT, "
                  "ROTULO TEXT)"_s,
                  u"INSERT INTO DESTINOS_EXTRAS VALUES ('x', 2, 1, 'Centro', 'ignorado')"_s});
    TDtm_Destino d;
    QVERIFY(d.AbrirTabelas(arquivo));
    QCOMPARE(Destinos(d), QStringList{u"2/1"_s});
    // The label comes from ROTULO1 ("Centro"), not from the file's ROTULO column.
    QCOMPARE(Rotulos(d), QStringList{u"1:|Centro||"_s});
    d.Primeiro();
    // Columns the file lacks, even one with a default, load as empty.
    QVERIFY(d.Cds_DestinosExtras.EstaVazio(u"TIPOONIBUS"_s));
    QVERIFY(d.Cds_DestinosExtras.EstaVazio(u"EXTRA"_s));
}

void TesteArquivoProjeto::arquivoDanificado_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("sql");
    QTest::addColumn<QString>("mensagem");

    QByteArray aleatorios(4096, 0);
    // A fixed seed makes the random bytes the same on every run.
    QRandomGenerator gerador(7);
    for (char &b : aleatorios)
        b = char(gerador.bounded(256));
    const QString tabela = u"CREATE TABLE DESTINOS_EXTRAS (PAINEL INTEGER, NRO_DESTINO INTEGER, EXTRA INTEGER)"_s;
    // SQLite's own words are English: the operator reads Portuguese alone.
    QTest::newRow("bytes aleatorios") << aleatorios << QStringList()
                                      << u"não é um projeto (.ar1) válido ou está danificado.\r\n"
                                         u"(o arquivo não é um banco de dados)"_s;
    // Empty bytes with no SQL give a zero-length file.
    QTest::newRow("arquivo vazio") << QByteArray() << QStringList() << u"está vazio"_s;
    QTest::newRow("sem a tabela") << QByteArray() << QStringList{u"CREATE TABLE OUTRA (A INTEGER)"_s}
                                  << u"falta a tabela DESTINOS_EXTRAS"_s;
    QTest::newRow("texto em coluna inteira")
        << QByteArray()
        << QStringList{tabela, u"INSERT INTO DESTINOS_EXTRAS VALUES (1, 1, 0)"_s,
                       u"INSERT INTO DESTINOS_EXTRAS VALUES (1, 'dois', 0)"_s}
        << u"na linha 2, a coluna NRO_DESTINO deveria conter um número inteiro"_s;
    // A BLOB column keeps text as text; a column declared without a type keeps
    // a number as a number (a TEXT column would have turned it into text).
    QTest::newRow("texto em coluna binaria")
        << QByteArray()
        << QStringList{u"CREATE TABLE DESTINOS_EXTRAS (PAINEL INTEGER, NRO_DESTINO INTEGER, CONFIG_PAINEL1 BLOB)"_s,
                       u"INSERT INTO DESTINOS_EXTRAS VALUES (1, 1, X'0102')"_s,
                       u"INSERT INTO DESTINOS_EXTRAS VALUES (1, 2, '1-1-T')"_s}
        << u"na linha 2, a coluna CONFIG_PAINEL1 deveria conter um conteúdo binário"_s;
    // The NULL in row 2 is accepted; only the integer in row 3 is refused.
    QTest::newRow("numero em coluna de texto")
        << QByteArray()
        << QStringList{u"CREATE TABLE DESTINOS_EXTRAS (PAINEL INTEGER, NRO_DESTINO INTEGER, ROTULO1)"_s,
                       u"INSERT INTO DESTINOS_EXTRAS VALUES (1, 1, 'Centro')"_s,
                       u"INSERT INTO DESTINOS_EXTRAS VALUES (1, 2, NULL)"_s,
                       u"INSERT INTO DESTINOS_EXTRAS VALUES (1, 3, 15)"_s}
        << u"na linha 3, a coluna ROTULO1 deveria conter um texto"_s;
    QTest::newRow("booleano fora de 0 e 1")
        << QByteArray() << QStringList{tabela, u"INSERT INTO DESTINOS_EXTRAS VALUES (1, 1, 2)"_s}
        << u"a coluna EXTRA deveria conter 0 ou 1"_s;
    QTest::newRow("versao mais nova") << QByteArray() << QStringList{tabela, u"PRAGMA user_version = 2"_s}
                                      << u"versão mais nova do programa (formato 2)"_s;
    // The header and the schema are intact here; only the integrity check can catch the changed
    // rowid.
    QTest::newRow("linhas fora de ordem") << ForaDeOrdem() << QStringList()
                                          << u"o banco de dados não passou na verificação de integridade"_s;
}

// Each damaged file is refused with its own message; the file and the rows in memory stay as they were.
void TesteArquivoProjeto::arquivoDanificado()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, sql);
    QFETCH(QString, mensagem);
    // The data tag is part of the name, so each row gets its own file.
    const QString arquivo = Caminho(u"danificado %1.ar1"_s.arg(QString::fromUtf8(QTest::currentDataTag())));
    // Rows with no SQL write their bytes directly. The others build a real database, whose bytes
    // are read back as the expected content.
    if (sql.isEmpty())
        Escrever(arquivo, bytes);
    else
        Sql(arquivo, sql);
    const QByteArray original = Ler(arquivo);

    TDtm_Destino d;
    // A loaded project must survive the refused load untouched.
    Projeto(d);
    const QStringList destinos = Destinos(d);
    const QStringList rotulos = Rotulos(d);
    try {
        d.CarregarArquivo(arquivo);
        QFAIL("the damaged file was accepted");
    } catch (const TErro &erro) {
        QVERIFY2(erro.Mensagem.startsWith(u"ATENÇÃO:\r\n"_s), qPrintable(erro.Mensagem));
        // The path appears with native separators, as the operator sees it.
        QVERIFY2(erro.Mensagem.contains(QDir::toNativeSeparators(arquivo)), qPrintable(erro.Mensagem));
        QVERIFY2(erro.Mensagem.contains(mensagem), qPrintable(erro.Mensagem));
    }
    QCOMPARE(Destinos(d), destinos);
    QCOMPARE(Rotulos(d), rotulos);
    // Loading never writes to the file, even when it refuses it.
    QCOMPARE(Ler(arquivo), original);
}

void TesteArquivoProjeto::gravacaoImpossivel_data()
{
    QTest::addColumn<QString>("alvo");
    QTest::addColumn<QString>("causa");
    // bloqueio is created as a regular file, so no path beneath it can exist. The cause text
    // follows the quoted path directly.
    QTest::newRow("pasta que é um arquivo") << u"bloqueio/projeto.ar1"_s << u": uma parte do caminho não é uma pasta."_s;
    QTest::newRow("destino que é uma pasta") << u"ocupado"_s << u" não é um arquivo comum: é uma pasta."_s;
}

// Even root cannot write under a regular file; a folder is never replaced by
// a file: nothing is written, nothing is lost, and the message says why.
void TesteArquivoProjeto::gravacaoImpossivel()
{
    QFETCH(QString, alvo);
    QFETCH(QString, causa);
    // Both obstacles are made for every row; only the row's target decides which one the save
    // hits.
    Escrever(Caminho(u"bloqueio"_s), "um arquivo comum");
    QVERIFY(QDir(pasta.path()).mkpath(u"ocupado/dentro"_s));
    // The folder listing taken here must be the same after the failed save, so no temporary file
    // may be left behind.
    const QStringList entradas = QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    TDtm_Destino d;
    Projeto(d);
    d.DefinirFiltroExtra(true);
    d.ReconstruirRotulos(true);
    const QList<QVariantList> conteudo = Conteudo(d);
    const QStringList rotulos = Rotulos(d);
    const QString arquivo = Caminho(alvo);
    try {
        d.SalvarArquivo(arquivo);
        QFAIL("the save was reported as done");
    } catch (const TErro &erro) {
        // The message quotes the native path and then gives the row's cause.
        QVERIFY2(erro.Mensagem.contains(u"\"%1\"%2"_s.arg(QDir::toNativeSeparators(arquivo), causa)),
                 qPrintable(erro.Mensagem));
    }
    QVERIFY(d.FiltroExtra());
    // The failed save keeps the extra filter applied as well as selected.
    QVERIFY(d.Cds_DestinosExtras.Filtrado());
    QCOMPARE(Rotulos(d), rotulos);
    QCOMPARE(Conteudo(d), conteudo);
    QCOMPARE(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entradas);
    QVERIFY(QFileInfo(Caminho(u"ocupado/dentro"_s)).isDir());
}

// No GUI is needed, so the test runs without a display.
QTEST_GUILESS_MAIN(TesteArquivoProjeto)
#include "tst_arquivoprojeto.moc"
