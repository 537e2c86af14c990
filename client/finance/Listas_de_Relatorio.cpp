#include "client/finance/Listas_de_Relatorio.h"

#include "client/shell/Select_Generico.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/WindowRegistry.h"

#include <QVariantList>

namespace Relatorio_de_Titulos_Janela {

vx::FormBuilder Lista_de_Filtro(vx::FormBuilder pagina, const char *grade, vx::DataSource &fonte, const char *procura, const char *apagar,
                                vx::DBGrid *&dbg, QPushButton *&btnProcura, QPushButton *&btnApagar, const std::function<void()> &procurar,
                                vx::ClientDataSet &dados)
{
    dbg = pagina.add(QString::fromLatin1(grade), new vx::DBGrid(&fonte));
    dbg->setReadOnly(true);
    dbg->setMultiSelect(true);
    auto botoes = pagina.row();
    btnProcura = botoes.button(QString::fromLatin1(procura), QStringLiteral("..."), procurar);
    btnApagar = botoes.button(QString::fromLatin1(apagar), QStringLiteral("Apagar"), [dbg, &dados] { Apagar_Selecionados(dbg, dados); });
    botoes.stretch();
    return botoes;
}

void Procurar_Terceiro_para(QWidget *Dono, vx::ClientDataSet &Lista)
{
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), Dono,
        [](QWidget &j) {
            j.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{2, 3, 4, 1});
            j.setProperty("Obrigatorio_Filtro_Por_CNPJ", false);
        },
        [&Lista](QWidget &j) {
            const int id = j.property("ID_Terceiro_Selecionado").toInt();
            if (id <= 0)
                return;
            // The person type decides whether the branches match: read from the chosen row.
            const QString tipo =
                Select_Generico_Valor_Geral(QStringLiteral("Select Tipo_de_Pessoa From PG_Terceiro Where ID_Terceiro = ") + vx::sqlNumber(id)).trimmed();
            Lista.appendRecord({vx::Value(j.property("Razao_Social_Terceiro_Selecionado").toString()), vx::Value(tipo),
                                vx::Value(j.property("CNPJ_CPF_Selecionado").toString())});
        });
}

} // namespace Relatorio_de_Titulos_Janela
