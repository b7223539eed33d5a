/*
 * Saves an in-memory table as one SQLite table and reads it back as rows, turning each SQLite
 * failure into a TErro worded for the operator. Gravar and DaTabela build a TConteudoProjeto.
 * GravarConteudo has EscreverBanco write to a temporary path from
 * TArquivoDisco::SubstituirAtomico: it stamps the format version, creates the table from the
 * non-calculated columns and inserts the rows in one transaction. Ler refuses unreadable or empty
 * files and checks integrity, then the table and the version, before reading rows in rowid order.
 * It matches file columns to table columns by name; the first value of the wrong type or range
 * aborts the whole read.
 */
#include "data/UArquivoProjeto.h"

#include "data/UConexaoSqlite.h"
#include "data/UTabelaMemoria.h"
#include "panel/UArquivoDisco.h"
#include "panel/UErro.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <cerrno>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

using TArquivoProjeto::TConteudoProjeto;

namespace {

// The one table a project file holds; creating, inserting, the header check and reading all name
// it, so a file whose table has another name fails VerificarCabecalho.
const QString NomeTabela = u"DESTINOS_EXTRAS"_s;

// SQLite's result codes that have a reason an operator can act on.
constexpr int SqliteSomenteLeitura = 8;
constexpr int SqliteCheio = 13;

[[noreturn]] void FalhaGravar(const QString &arquivo, const QSqlError &erro)
{
    const int codigo = erro.nativeErrorCode().toInt();
    QString motivo = erro.text();
    // Only the two codes above are replaced by the system's wording for a full disk (ENOSPC) or a
    // read-only file system (EROFS); any other failure keeps SQLite's own text.
    if (codigo == SqliteCheio)
        motivo = TArquivoDisco::Motivo(ENOSPC);
    else if (codigo == SqliteSomenteLeitura)
        motivo = TArquivoDisco::Motivo(EROFS);
    throw TErro(TArquivoDisco::MensagemNaoGravou(arquivo, motivo));
}

// What SQLite's result code says about a file that could not be read, in
// the operator's words (SQLite's own text is English).
QString MotivoDaLeitura(const QSqlError &erro)
{
    bool ok = false;
    const int codigo = erro.nativeErrorCode().toInt(&ok) & 0xff; // the primary code of an extended one
    // A code that is not a number reaches the default with ok false and gets the generic text; a
    // number with no case here is shown in the message. Example: an extended code 266 masks to 10
    // and gives the disk-read message.
    switch (ok ? codigo : -1) {
    case 26: return u"o arquivo não é um banco de dados"_s;
    case 11: return u"o banco de dados está corrompido"_s;
    case 5:
    case 6: return u"o arquivo está em uso por outro programa"_s;
    case 3:
    case 23: return u"sem permissão para ler o arquivo"_s;
    case 10: return u"erro de leitura no disco"_s;
    case 14: return u"o arquivo não pôde ser aberto"_s;
    case 7: return u"memória insuficiente"_s;
    default: return ok ? u"erro %1 do banco de dados"_s.arg(erro.nativeErrorCode()) : u"erro do banco de dados"_s;
    }
}

[[noreturn]] void FalhaLer(const QString &arquivo, const QSqlError &erro)
{
    // The \r\n breaks stay in the text; the command-line tool turns them into \n with ParaTerminal
    // before printing.
    throw TErro(u"ATENÇÃO:\r\nO arquivo \"%1\" não é um projeto (.ar1) válido ou está danificado.\r\n(%2)"_s.arg(
        QDir::toNativeSeparators(arquivo), MotivoDaLeitura(erro)));
}

QString TipoSql(TTipoColuna tipo)
{
    // Booleano shares INTEGER with Inteiro, and the return after the switch also covers a value
    // outside the enumeration.
    switch (tipo) {
    case TTipoColuna::Texto:
        return u"TEXT"_s;
    case TTipoColuna::Blob:
        return u"BLOB"_s;
    case TTipoColuna::Inteiro:
    case TTipoColuna::Booleano:
        break;
    }
    return u"INTEGER"_s;
}

// The value as bound to SQLite: booleans as 0/1, an empty value as NULL.
QVariant ValorSql(TTipoColuna tipo, const QVariant &valor)
{
    if (valor.isNull())
        return {};
    switch (tipo) {
    case TTipoColuna::Inteiro:
        // Integers pass through toInt, so a text value that is not a number is stored as 0; Texto
        // and Blob values are bound unchanged.
        return qlonglong(valor.toInt());
    case TTipoColuna::Booleano:
        return valor.toBool() ? 1 : 0;
    case TTipoColuna::Texto:
    case TTipoColuna::Blob:
        break;
    }
    return valor;
}

void Executar(QSqlQuery &consulta, const QString &sql, const QString &arquivo)
{
    if (!consulta.exec(sql))
        FalhaGravar(arquivo, consulta.lastError());
}

void EscreverBanco(const QString &caminho, const QString &arquivo, const TConteudoProjeto &conteudo,
                   const std::function<void(QSqlDatabase &)> &antesDeConcluir)
{
    // The connection is on the temporary path, but every failure names arquivo, the file the
    // operator chose.
    TConexaoSqlite conexao(caminho, false);
    if (!conexao.Banco().isOpen())
        FalhaGravar(arquivo, conexao.Banco().lastError());
    QSqlQuery consulta(conexao.Banco());
    QStringList definicoes;
    QStringList marcas;
    std::vector<size_t> colunas;
    // Builds the column definitions, one ? per stored column, and colunas, which maps placeholder
    // k to its index in conteudo. Example: columns A, B (calculated), C give "A", "C", two ?s and
    // colunas {0, 2}, so placeholder 1 takes linha[2].
    for (size_t i = 0; i < conteudo.Colunas.size(); ++i) {
        const TColunaTabela &coluna = conteudo.Colunas[i];
        if (coluna.Calculada)
            continue;
        definicoes << u"\"%1\" %2"_s.arg(coluna.Nome, TipoSql(coluna.Tipo));
        marcas << u"?"_s;
        colunas.push_back(i);
    }
    // The version and the table are written before the transaction opens; only the inserts and
    // antesDeConcluir's work are committed together.
    Executar(consulta, u"PRAGMA user_version = %1"_s.arg(TArquivoProjeto::VersaoFormato), arquivo);
    Executar(consulta, u"CREATE TABLE %1 (%2)"_s.arg(NomeTabela, definicoes.join(u", "_s)), arquivo);
    if (!conexao.Banco().transaction())
        FalhaGravar(arquivo, conexao.Banco().lastError());
    // One prepared INSERT is reused for every row, its values bound by position in the order of
    // the CREATE TABLE columns.
    if (!consulta.prepare(u"INSERT INTO %1 VALUES (%2)"_s.arg(NomeTabela, marcas.join(u','))))
        FalhaGravar(arquivo, consulta.lastError());
    for (const QVector<QVariant> &linha : conteudo.Linhas) {
        for (size_t k = 0; k < colunas.size(); ++k)
            consulta.bindValue(int(k), ValorSql(conteudo.Colunas[colunas[k]].Tipo, linha.value(int(colunas[k]))));
        if (!consulta.exec())
            FalhaGravar(arquivo, consulta.lastError());
    }
    // The callback runs inside the open transaction: what it writes commits with the rows, and if
    // it throws, commit is never reached.
    if (antesDeConcluir) {
        QSqlDatabase banco = conexao.Banco();
        antesDeConcluir(banco);
    }
    if (!conexao.Banco().commit())
        FalhaGravar(arquivo, conexao.Banco().lastError());
}

bool EhInteiroSql(const QVariant &valor)
{
    const int tipo = valor.metaType().id();
    return tipo == QMetaType::LongLong || tipo == QMetaType::Int;
}

// An SQLite integer for an integer column that a 32-bit integer cannot hold.
bool ForaDoIntervalo(const TColunaTabela &coluna, const QVariant &valor)
{
    // Other column types and non-integer values are left to ValorDaColuna. Example: 3000000000 is
    // above 2147483647, so it is reported here with its value and the int range.
    if (coluna.Tipo != TTipoColuna::Inteiro || !EhInteiroSql(valor))
        return false;
    const qlonglong numero = valor.toLongLong();
    return numero < std::numeric_limits<int>::min() || numero > std::numeric_limits<int>::max();
}

// A file value for a column of the table; nullopt when it is of the wrong type or out of range.
std::optional<QVariant> ValorDaColuna(const TColunaTabela &coluna, const QVariant &valor)
{
    // A NULL in the file is accepted for every column type and becomes an empty value.
    if (valor.isNull())
        return QVariant();
    const int tipo = valor.metaType().id();
    switch (coluna.Tipo) {
    case TTipoColuna::Inteiro: {
        if (!EhInteiroSql(valor))
            return std::nullopt;
        const qlonglong numero = valor.toLongLong();
        if (numero < std::numeric_limits<int>::min() || numero > std::numeric_limits<int>::max())
            return std::nullopt;
        return QVariant(int(numero));
    }
    case TTipoColuna::Booleano:
        // Only 0 and 1 are accepted; 2 is refused rather than read as true.
        if (!EhInteiroSql(valor) || (valor.toLongLong() != 0 && valor.toLongLong() != 1))
            return std::nullopt;
        return QVariant(valor.toLongLong() == 1);
    case TTipoColuna::Texto:
        // Text and binary columns demand the matching Qt type from the driver: a number in a text
        // column is refused, not converted, and Normalizar only sees values that passed.
        if (tipo != QMetaType::QString)
            return std::nullopt;
        return coluna.Normalizar(valor);
    case TTipoColuna::Blob:
        if (tipo != QMetaType::QByteArray)
            return std::nullopt;
        return coluna.Normalizar(valor);
    }
    return std::nullopt;
}

QString NomeDoTipo(TTipoColuna tipo)
{
    switch (tipo) {
    case TTipoColuna::Inteiro:
        return u"um número inteiro"_s;
    case TTipoColuna::Booleano:
        return u"0 ou 1"_s;
    case TTipoColuna::Texto:
        return u"um texto"_s;
    case TTipoColuna::Blob:
        return u"um conteúdo binário"_s;
    }
    return {};
}

void Consultar(QSqlQuery &consulta, const QString &sql, const QString &arquivo)
{
    // Forward-only, since every query here is read once, front to back.
    consulta.setForwardOnly(true);
    if (!consulta.exec(sql))
        FalhaLer(arquivo, consulta.lastError());
}

// Pages that contradict each other (rows out of order, a broken page) would
// give rows in an order, or with values, that no save wrote: the operator is
// told the file is damaged rather than shown part of it.
void VerificarIntegridade(QSqlQuery &consulta, const QString &arquivo)
{
    Consultar(consulta, u"PRAGMA quick_check(1)"_s, arquivo);
    // Any first row other than "ok", or no row at all, is refused.
    const QString resultado = consulta.next() ? consulta.value(0).toString() : QString();
    // SQLite's report is English and technical: the operator gets what it means.
    if (resultado != u"ok")
        throw TErro(u"ATENÇÃO:\r\nO arquivo \"%1\" está danificado: o banco de dados não passou na verificação de "
                    "integridade.\r\nAbra uma cópia anterior do projeto."_s.arg(QDir::toNativeSeparators(arquivo)));
}

void VerificarCabecalho(QSqlQuery &consulta, const QString &arquivo)
{
    // The name is matched regardless of case, as SQLite treats table names.
    Consultar(consulta, u"SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '%1' "
                        "COLLATE NOCASE"_s.arg(NomeTabela), arquivo);
    if (!consulta.next() || consulta.value(0).toInt() == 0)
        throw TErro(u"ATENÇÃO:\r\nO arquivo \"%1\" não contém os destinos de um projeto (falta a tabela %2).\r\n"
                    "Verifique se é mesmo um arquivo de projeto (.ar1)."_s.arg(QDir::toNativeSeparators(arquivo),
                                                                               NomeTabela));
    Consultar(consulta, u"PRAGMA user_version"_s, arquivo);
    // A missing user_version row reads as 0; older formats are accepted, and only a number above
    // VersaoFormato is refused.
    const int versao = consulta.next() ? consulta.value(0).toInt() : 0;
    if (versao > TArquivoProjeto::VersaoFormato)
        throw TErro(u"ATENÇÃO:\r\nO arquivo \"%1\" foi gravado por uma versão mais nova do programa (formato %2)."
                    "\r\nAtualize o programa para abri-lo."_s.arg(QDir::toNativeSeparators(arquivo))
                        .arg(versao));
}

} // namespace

void TArquivoProjeto::Gravar(const QString &arquivo, const TTabelaMemoria &tabela)
{
    // A name of nothing but spaces is refused before anything is written.
    if (arquivo.trimmed().isEmpty())
        throw TErro(u"ATENÇÃO:\r\nInforme o nome do arquivo do projeto."_s);
    TConteudoProjeto conteudo;
    for (int i = 0; i < tabela.QuantidadeDeColunas(); ++i)
        conteudo.Colunas.push_back(tabela.Coluna(i));
    for (int linha = 0; linha < tabela.QuantidadeDeLinhas(); ++linha) {
        QVector<QVariant> valores(tabela.QuantidadeDeColunas());
        // Calculated columns keep their slot in each row but stay null; EscreverBanco leaves them
        // out of the file anyway.
        for (int i = 0; i < tabela.QuantidadeDeColunas(); ++i)
            if (!tabela.Coluna(i).Calculada)
                valores[i] = tabela.ValorNaLinha(linha, i);
        conteudo.Linhas.push_back(std::move(valores));
    }
    TArquivoProjeto::GravarConteudo(arquivo, conteudo);
}

TConteudoProjeto TArquivoProjeto::TConteudoProjeto::DaTabela(const TTabelaMemoria &tabela)
{
    TConteudoProjeto conteudo;
    for (int i = 0; i < tabela.QuantidadeDeColunas(); ++i)
        conteudo.Colunas.push_back(tabela.Coluna(i));
    // Unlike Gravar, whole rows are copied, calculated values included; EscreverBanco skips those
    // columns either way.
    conteudo.Linhas = tabela.TodasAsLinhas();
    return conteudo;
}

void TArquivoProjeto::GravarConteudo(const QString &arquivo, const TConteudoProjeto &conteudo,
                                      const std::function<void(QSqlDatabase &banco)> &antesDeConcluir)
{
    if (arquivo.trimmed().isEmpty())
        throw TErro(u"ATENÇÃO:\r\nInforme o nome do arquivo do projeto."_s);
    // EscreverBanco writes the whole database at the temporary path SubstituirAtomico supplies;
    // putting it in place of arquivo is left to SubstituirAtomico.
    TArquivoDisco::SubstituirAtomico(arquivo, [&](const QString &temporario) {
        EscreverBanco(temporario, arquivo, conteudo, antesDeConcluir);
    });
}

std::vector<QVector<QVariant>> TArquivoProjeto::Ler(const QString &arquivo, const TTabelaMemoria &tabela)
{
    TArquivoDisco::ExigirLeitura(arquivo);
    const QFileInfo info(arquivo);
    // SQLite would open a zero-byte file as an empty database, so such a file is refused here,
    // before any connection, with its own message.
    if (info.size() == 0)
        throw TErro(u"ATENÇÃO:\r\nO arquivo \"%1\" está vazio: não é um projeto (.ar1)."_s.arg(
            QDir::toNativeSeparators(arquivo)));
    TConexaoSqlite conexao(arquivo, true);
    if (!conexao.Banco().isOpen())
        FalhaLer(arquivo, conexao.Banco().lastError());
    QSqlQuery consulta(conexao.Banco());
    // Integrity is checked first, so the header checks and the row reads only see a file that
    // passed it.
    VerificarIntegridade(consulta, arquivo);
    VerificarCabecalho(consulta, arquivo);
    // Rowid order is the order in which EscreverBanco inserted the rows.
    Consultar(consulta, u"SELECT * FROM %1 ORDER BY rowid"_s.arg(NomeTabela), arquivo);

    const QSqlRecord registro = consulta.record();
    std::vector<int> destinoDe; // file column -> table column, -1 when skipped
    for (int i = 0; i < registro.count(); ++i) {
        const TColunaTabela *coluna = tabela.ProcurarColuna(registro.fieldName(i));
        // Columns are matched by name, not position: a file column the table lacks, or one that is
        // calculated, is skipped, and a table column missing from the file stays null in every
        // row.
        destinoDe.push_back(coluna && !coluna->Calculada ? tabela.IndiceDaColuna(coluna->Nome) : -1);
    }
    std::vector<QVector<QVariant>> linhas;
    while (consulta.next()) {
        QVector<QVariant> valores(tabela.QuantidadeDeColunas());
        for (int i = 0; i < registro.count(); ++i) {
            if (destinoDe[i] < 0)
                continue;
            const TColunaTabela &coluna = tabela.Coluna(destinoDe[i]);
            const QVariant lido = consulta.value(i);
            if (ForaDoIntervalo(coluna, lido))
                throw TErro(u"ATENÇÃO:\r\nO arquivo \"%1\" está danificado: na linha %2, a coluna %3 vale %4, fora do "
                            "intervalo de %5 a %6.\r\nAbra uma cópia anterior do projeto."_s
                                .arg(QDir::toNativeSeparators(arquivo), QString::number(linhas.size() + 1),
                                     coluna.Nome, QString::number(lido.toLongLong()))
                                .arg(std::numeric_limits<int>::min())
                                .arg(std::numeric_limits<int>::max()));
            const std::optional<QVariant> valor = ValorDaColuna(coluna, lido);
            if (!valor)
                throw TErro(u"ATENÇÃO:\r\nO arquivo \"%1\" está danificado: na linha %2, a coluna %3 deveria "
                            "conter %4.\r\nAbra uma cópia anterior do projeto."_s.arg(
                                QDir::toNativeSeparators(arquivo), QString::number(linhas.size() + 1),
                                coluna.Nome, NomeDoTipo(coluna.Tipo)));
            valores[destinoDe[i]] = *valor;
        }
        linhas.push_back(std::move(valores));
    }
    // next() also returns false on an error; lastError tells a failed read from the end of the
    // rows, so a partly read file is never returned.
    if (consulta.lastError().isValid())
        FalhaLer(arquivo, consulta.lastError());
    return linhas;
}
