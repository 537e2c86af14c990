/*
 * Collects an issue period and runs the commission summary over it. The constructor builds the two
 * date edits and the buttons; OK turns the edits into date-times, passes them to a
 * TrptResumo_de_Comissoes, has it build its heading and open, then accepts the dialog.
 * Registration ties the class to its name string.
 */
#include "client/management/UfrmResumo_de_Comissoes.h"

#include "client/management/UrptResumo_de_Comissoes.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QPushButton>

namespace {

// An empty edit gives the zero date, as the summary takes its dates unchecked.
QDateTime dataDoResumo(const vx::DBDateEdit *edit)
{
    // Both branches give midnight, so a final date of 31 March is handed over as 31 March 00:00,
    // without a time of its own.
    return edit->isEmpty() ? QDateTime(QDate(1899, 12, 30), QTime(0, 0)) : QDateTime(edit->date(), QTime(0, 0));
}

} // namespace

TfrmResumo_de_Comissoes::TfrmResumo_de_Comissoes(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmResumo_de_Comissoes"));
    setWindowTitle(QStringLiteral("Resumo de Comissões por Representante"));
    vx::FormBuilder form(this);
    auto datas = form.group(QStringLiteral("gbData_Emissao"), QStringLiteral("Data de Emissão"));
    edtData_Inicio = datas.field(QStringLiteral("Inicial"), QStringLiteral("edtData_Inicio"), new vx::DBDateEdit);
    edtData_Fim = datas.field(QStringLiteral("Final"), QStringLiteral("edtData_Fim"), new vx::DBDateEdit);
    auto botoes = form.row();
    botoes.stretch();
    btnOk = botoes.button(QStringLiteral("btnOk"), QStringLiteral("&OK"), [this] { btnOkClick(); });
    btnCancelar = botoes.button(QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"), [this] { btnCancelarClick(); });
}

void TfrmResumo_de_Comissoes::btnOkClick()
{
    {
        // The inner block destroys the report before accept() closes the dialog it was given.
        TrptResumo_de_Comissoes relatorio(this);
        relatorio.Data_Inicio = dataDoResumo(edtData_Inicio);
        relatorio.Data_Fim = dataDoResumo(edtData_Fim);
        relatorio.Montar_Cabecalho_Report();
        relatorio.Abrir_Relatorio();
    }
    accept();
}

void registerWindows_UfrmResumo_de_Comissoes()
{
    vx::registerWindow<TfrmResumo_de_Comissoes>(QStringLiteral("TfrmResumo_de_Comissoes"));
}
