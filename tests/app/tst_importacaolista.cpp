/*
 * Checks how destination lists are read and imported into a project's tables. LerLista turns bytes
 * into rows that keep their file line numbers, or throws TErro with a message. TImportacaoLista
 * takes the data module and the fitted signs. Its Preparar checks every row, collects refusals and
 * builds plans, and Importar then writes them. Each import test opens fresh tables with
 * AbrirTabelas. The fonts the character checks rely on are created once, in initTestCase.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "app/UImportacaoLista.h"
#include "app/UListaDestinos.h"
#include "app/UProjetoArquivo.h"
#include "app/UTransferencia.h"
#include "data/UDtmDestino.h"
#include "output/UGeracaoArquivo.h"
#include "panel/UErro.h"
#include "panel/UFontes.h"

using namespace Qt::StringLiterals;

// Lets QFETCH carry lists of signs in the data-driven accent test.
Q_DECLARE_METATYPE(TSinalEquipado)

// Reading a list of destinations and importing it into a project's tables.
class TesteImportacaoLista : public QObject {
    Q_OBJECT

    QTemporaryDir pasta;
    // Two signs as number, rows and columns; the refusals and stored sizes below expect the front
    // one to be 13 by 96.
    const QList<TSinalEquipado> frenteELado{{1, 13, 96}, {2, 8, 80}};

    // Returns the message LerLista throws, or an empty string when the bytes are accepted, so a
    // refusal check fails on a list that reads without error.
    static QString mensagem(const QByteArray &bytes)
    {
        try {
            LerLista(bytes);
        } catch (const TErro &e) {
            return e.Mensagem;
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        // The font file lives in the temporary folder; the default fonts created next are what the
        // "~" refusal and the 13x7 font name depend on.
        TFontesLed::DefinirArquivoDeFontes(pasta.filePath(u"FONTES12.INI"_s));
        TFontesLed::CriarFontesPadrao();
    }
    void cleanupTestCase() { TFontesLed::DefinirArquivoDeFontes({}); }

    // Quotes, separators inside quotes, accents, the separator taken from the header, CR LF.
    void lerLista()
    {
        const TListaDestinos l = LerLista("Numero;FRONTAL;lateral;rolagem\r\n"
                                          "1;\"CENTRO; VIA \"\"A\"\"\";Praça\r\n"
                                          "\r\n"
                                          "2;\"duas\nlinhas\";;1\r\n"
                                          "3\r\n");
        QCOMPARE(l.Separador, u';');
        QCOMPARE(l.Linhas.size(), 3);
        QCOMPARE(l.Linhas[0].Linha, 2);
        QCOMPARE(*l.Linhas[0].Textos[0], u"CENTRO; VIA \"A\""_s);
        QCOMPARE(*l.Linhas[0].Textos[1], u"Praça"_s);
        // The header names no third sign, so that text has no value at all, unlike the side field
        // missing from row "3", which is an empty string.
        QVERIFY(!l.Linhas[0].Textos[2].has_value());
        QCOMPARE(l.Linhas[1].Linha, 4);
        QCOMPARE(*l.Linhas[1].Textos[0], u"duas\nlinhas"_s);
        // The rolagem column is kept as the text read, here "1".
        QCOMPARE(l.Linhas[1].Rolagem, u"1"_s);
        QCOMPARE(l.Linhas[2].Linha, 6);
        QCOMPARE(*l.Linhas[2].Textos[1], QString());
        // With "," in the header the separator is ",", so a ";" inside a quoted field stays text.
        QCOMPARE(LerLista("numero,frontal\n7,\"a;b\"\n").Linhas[0].Textos[0].value(), u"a;b"_s);
        // CampoDaLista quotes a field holding the separator or a quote and doubles its quotes;
        // plain text, accents included, is left as it is.
        QCOMPARE(CampoDaLista(u"a;\"b\""_s, u';'), u"\"a;\"\"b\"\"\""_s);
        QCOMPARE(CampoDaLista(u"Praça"_s, u';'), u"Praça"_s);
    }

    void listaRecusada_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("trecho");
        QTest::newRow("empty file") << QByteArray() << u"A lista está vazia."_s;
        // A lone byte that does not form valid UTF-8.
        QTest::newRow("another encoding") << QByteArray("numero;frontal\n1;Pra\xe7" "a\n") << u"não está em UTF-8"_s;
        QTest::newRow("no numero column") << QByteArray("frontal\nCENTRO\n") << u"falta a coluna \"numero\""_s;
        QTest::newRow("unknown column") << QByteArray("numero;frontl\n1;A\n") << u"coluna desconhecida \"frontl\""_s;
        QTest::newRow("unclosed quote") << QByteArray("numero;frontal\n1;\"A\n") << u"linha 2: aspas abertas"_s;
        QTest::newRow("too many fields") << QByteArray("numero;frontal\n1;A;B\n") << u"linha 2: 3 campos"_s;
    }
    void listaRecusada()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, trecho);
        const QString m = mensagem(bytes);
        // Prints the whole message when it lacks the expected words.
        QVERIFY2(m.contains(trecho), qPrintable(m));
    }

    // Every refused row with its line and reason; nothing imported.
    void linhasRecusadas()
    {
        TDtm_Destino dados;
        dados.AbrirTabelas({});
        TImportacaoLista existente(dados, frenteELado);
        // Destination 4 is imported first, so the list's row for number 4 clashes with the
        // project.
        QVERIFY(existente.Preparar(LerLista("numero;frontal\n4;JA EXISTE\n"), false));
        existente.Importar();

        const QByteArray lista = "numero;frontal;lateral;rolagem\n"
                                 "1;CENTRO;BAIRRO;\n"
                                 "2;UM TEXTO LARGO DEMAIS PARA O PAINEL FRONTAL;;0\n"
                                 "1;OUTRO;;\n"
                                 "x;A;;\n"
                                 "70000;A;;\n"
                                 "5;A~B;;\n"
                                 "6;A;;2\n"
                                 "4;NOVO;;\n"
                                 "7;UM TEXTO LARGO DEMAIS PARA O PAINEL FRONTAL;;\n";
        TImportacaoLista imp(dados, frenteELado);
        // One refused row is enough to make Preparar return false; Recusas keeps the refusals in
        // file order.
        QVERIFY(!imp.Preparar(LerLista(lista), false));
        QStringList recusas;
        for (const auto &r : imp.Recusas())
            recusas << u"%1: %2"_s.arg(r.Linha).arg(r.Motivo);
        QCOMPARE(recusas, (QStringList{
                              u"3: o texto não cabe no painel Frontal (96 colunas) e a rolagem é 0"_s,
                              u"4: o número 1 já aparece na linha 2"_s,
                              u"5: o número \"x\" não é um número de 1 a 65535"_s,
                              u"6: o número \"70000\" não é um número de 1 a 65535"_s,
                              u"7: o caractere \"~\" não existe na fonte 13x7 do painel Frontal"_s,
                              u"8: a coluna rolagem vale \"2\"; aceita 0 ou 1"_s,
                              u"9: o número 4 já existe no projeto"_s,
                          }));
        // Importing after refusals throws TErro and must leave the table's row count as it was.
        const int linhasAntes = dados.Cds_DestinosExtras.QuantidadeDeLinhas();
        QVERIFY_THROWS_EXCEPTION(TErro, imp.Importar());
        QCOMPARE(dados.Cds_DestinosExtras.QuantidadeDeLinhas(), linhasAntes);
        QVERIFY(imp.TextoDasRecusas().startsWith(u"ATENÇÃO:\r\nA lista não foi importada"_s));

        // The wide text on line 10 was accepted: without a value, the sign scrolls.
        TImportacaoLista so10(dados, frenteELado);
        QVERIFY(so10.Preparar(LerLista("numero;frontal\n7;UM TEXTO LARGO DEMAIS PARA O PAINEL FRONTAL\n"), false));
    }

    // Rows as "Salvar Destino" stores them, labels included; replacing keeps the other numbers.
    void importarESubstituir()
    {
        TDtm_Destino dados;
        dados.AbrirTabelas({});
        TImportacaoLista imp(dados, frenteELado);
        // The extra column splits the rows. Number 1 appears once as a destination and once as an
        // extra (value 1), so this is no duplicate and three plans result.
        QVERIFY(imp.Preparar(LerLista("numero;frontal;lateral;extra\n1;CENTRO;Praça;\n2;São João;;0\n1;RECOLHE;;1\n"),
                             false));
        QCOMPARE(imp.Planos().size(), 3);
        imp.Importar();
        // After the import the list shows destinations, not extras.
        QVERIFY(!dados.FiltroExtra());
        const QList<TSinalEquipado> sinais = SinaisDoProjeto(dados);
        QCOMPARE(LinhasDosRotulos(dados, sinais),
                 (QStringList{u"1\tCENTRO\tPraça"_s, u"2\tSão João\t"_s}));
        TTabelaMemoria &t = dados.Cds_DestinosExtras;
        // Sign 1's destination 1 carries the front sign's size, 13 by 96, and one rotating
        // message, with no second message and no scrolling.
        QVERIFY(t.Localizar(u"PAINEL;NRO_DESTINO"_s, {1, 1}));
        QCOMPARE(t.ComoInteiro(u"NRO_LINHAS"_s), 13);
        QCOMPARE(t.ComoInteiro(u"NRO_COLUNAS"_s), 96);
        QCOMPARE(t.ComoInteiro(u"NRO_ROTATIVO1"_s), 1);
        QVERIFY(t.EstaVazio(u"CONFIG_PAINEL2"_s));
        QVERIFY(!t.ComoBooleano(u"ROLAGEM"_s));
        QVERIFY(t.Localizar(u"PAINEL;NRO_DESTINO"_s, {2, 2}));
        QVERIFY(t.EstaVazio(u"CONFIG_PAINEL1"_s)); // an empty sign stores no message
        // Shown as extras, only number 1 with RECOLHE is listed; the view is then set back to
        // destinations.
        MostrarTipo(dados, true);
        QCOMPARE(LinhasDosRotulos(dados, sinais), QStringList{u"1\tRECOLHE\t"_s});
        MostrarTipo(dados, false);

        TImportacaoLista troca(dados, frenteELado);
        // Replace mode marks number 2 as a substitution. After the import, destination 1 is
        // untouched and 2 loses its side text.
        QVERIFY(troca.Preparar(LerLista("numero,frontal\n2,BAIRRO\n"), true));
        QVERIFY(troca.Planos().first().Substitui);
        troca.Importar();
        QCOMPARE(LinhasDosRotulos(dados, sinais), (QStringList{u"1\tCENTRO\tPraça"_s, u"2\tBAIRRO\t"_s}));
    }

    // Real place names with the letters of Portuguese and Spanish and the
    // signs' punctuation, on every sign of two buses: nothing is refused, the
    // labels are the names and the pen drive file is written. The last lines
    // of the list hold the accented letters no name above uses.
    void lugaresComAcentos_data()
    {
        QTest::addColumn<QList<TSinalEquipado>>("sinais");
        QTest::newRow("13x128, 8x96, 13x32") << QList<TSinalEquipado>{{1, 13, 128}, {2, 8, 96}, {3, 13, 32}};
        QTest::newRow("11x96, 8x80") << QList<TSinalEquipado>{{1, 11, 96}, {2, 8, 80}};
    }
    void lugaresComAcentos()
    {
        QFETCH(QList<TSinalEquipado>, sinais);
        QFile arquivo(QFINDTESTDATA("dados/lugares.txt"));
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        const QStringList nomes = QString::fromUtf8(arquivo.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // Guards the data file: each listed character must occur in some name, otherwise the test
        // would not cover it.
        for (const QChar ch : u"ÀÁÂÃÄÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜàáâãäçèéêëìíîïñòóôõöùúûü¡¿Ww',?&\";%#ªº°"_s)
            QVERIFY2(nomes.join(u' ').contains(ch), qPrintable(QString(ch)));

        const QStringList colunas{u"frontal"_s, u"lateral"_s, u"traseiro"_s};
        // The header names as many sign columns as the case has signs: three in the first case,
        // two in the second.
        QByteArray lista = "numero;" + colunas.mid(0, sinais.size()).join(u';').toUtf8() + '\n';
        QStringList esperadas;
        for (int i = 0; i < nomes.size(); ++i) {
            // Each name goes on every sign, quoted by CampoDaLista because the names include ";"
            // and quote characters.
            QStringList campos(sinais.size(), CampoDaLista(nomes.at(i), u';'));
            lista += QByteArray::number(i + 1) + ';' + campos.join(u';').toUtf8() + '\n';
            esperadas << QString::number(i + 1) + u'\t' + QStringList(sinais.size(), nomes.at(i)).join(u'\t');
        }
        TDtm_Destino dados;
        dados.AbrirTabelas({});
        TImportacaoLista imp(dados, sinais);
        const bool aceita = imp.Preparar(LerLista(lista), false);
        QVERIFY2(aceita, qPrintable(imp.TextoDasRecusas()));
        imp.Importar();
        QCOMPARE(LinhasDosRotulos(dados, sinais), esperadas);
        TGeracaoArquivo art;
        // The pen drive file must come out non-empty for every sign size in the case.
        TTransferencia(dados, sinais).Preencher(art);
        QVERIFY(!art.GerarBytes().isEmpty());
    }

    // A list written by "list --csv" of a project reads back into the same labels and the same file.
    void idaEVolta()
    {
        TDtm_Destino origem;
        origem.AbrirTabelas({});
        TImportacaoLista imp(origem, frenteELado);
        QVERIFY(imp.Preparar(LerLista("numero;frontal;lateral\n1;CENTRO - VIA A;Praça\n2;São João;Rodoviária\n"), false));
        imp.Importar();
        // These labels hold no ";" or quote, so joining the tab-separated label fields with ";"
        // needs no quoting.
        QByteArray lista = "numero;frontal;lateral\n";
        for (const QString &linha : LinhasDosRotulos(origem, frenteELado))
            lista += linha.split(u'\t').join(u';').toUtf8() + '\n';

        TDtm_Destino copia;
        copia.AbrirTabelas({});
        TImportacaoLista volta(copia, frenteELado);
        QVERIFY(volta.Preparar(LerLista(lista), false));
        volta.Importar();
        QCOMPARE(LinhasDosRotulos(copia, frenteELado), LinhasDosRotulos(origem, frenteELado));
        TGeracaoArquivo a;
        TGeracaoArquivo b;
        TTransferencia(origem, frenteELado).Preencher(a);
        TTransferencia(copia, frenteELado).Preencher(b);
        // Equal labels must also give byte-identical pen drive files.
        QCOMPARE(a.GerarBytes(), b.GerarBytes());
    }
};

QTEST_GUILESS_MAIN(TesteImportacaoLista)
#include "tst_importacaolista.moc"
