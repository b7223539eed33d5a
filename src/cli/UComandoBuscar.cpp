/*
 * Registers the find command, which opens a project, collects its equipped signals and calls
 * MostrarTipo with the --extras flag. It then writes to stdout, as UTF-8, each label line that
 * holds the search text.
 */
#include <QTextStream>

#include "app/UListaDestinos.h"
#include "app/UProjetoArquivo.h"
#include "cli/UComandos.h"
#include "data/UBuscaTexto.h"
#include "data/UDtmDestino.h"

using namespace Qt::StringLiterals;

// Prints the lines of the destination list (or of the extra messages) whose
// labels hold a text, case and accents aside, as list prints them.
namespace {
int executar(QStringList argumentos)
{
    // --extras may stand anywhere among the arguments; taking it out first leaves exactly the
    // project and the text, so "find a.ar1 x --extras" passes the size check.
    const bool extras = argumentos.removeAll(u"--extras"_s) > 0;
    if (argumentos.size() != 2 || argumentos.first().startsWith(u'-'))
        throw TErroDeUso("find takes a project file and the text to find");

    TDtm_Destino dados;
    AbrirProjeto(dados, argumentos.at(0));
    const QList<TSinalEquipado> sinais = SinaisDoProjeto(dados);
    MostrarTipo(dados, extras);
    QTextStream saida(stdout);
    saida.setEncoding(QStringConverter::Utf8);
    for (const QString &linha : LinhasDosRotulos(dados, sinais))
        if (TBuscaTexto::Contem(linha.section(u'\t', 1), argumentos.at(1)))
            saida << linha << '\n';
    return 0;
}

const TRegistroComando registro({u"find"_s, u"find PROJECT.ar1 TEXT [--extras]"_s,
                                 u"Prints the lines of the destinations (or extra messages) whose labels hold TEXT, "
                                 u"case and accents aside (\"clinicas\" finds \"CLÍNICAS\"), as list prints them."_s,
                                 executar});
}
