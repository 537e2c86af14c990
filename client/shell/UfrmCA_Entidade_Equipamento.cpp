/*
 * Shows the workstation links of active users in a grid where the availability flag can be edited.
 * The constructor binds the dataset, declares its fields and hooks its events, and showEvent later
 * has FormShow run the query. An edited row passes through beforePost, which checks and normalises
 * the flag, and then through afterPost, which sends it to the server. The constructor takes the
 * connection from frmMain, so the main window has to exist first.
 */
#include "client/shell/UfrmCA_Entidade_Equipamento.h"

#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QShowEvent>

TfrmCA_Entidade_Equipamento::TfrmCA_Entidade_Equipamento(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCA_Entidade_Equipamento"));
    setWindowTitle(QStringLiteral("Cadastro de Entidades e Equipamentos"));
    resize(600, 420);

    vx::ClientDataSet &cds = cdsCA_Entidade_Equipamento;
    cds.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspCA_Entidade_Equipamento"));
    // The join serves the filter and the sort order; the user's description is not among the
    // returned columns.
    cds.setCommandText(QStringLiteral("Select EE.ID_Entidade, EE.ID_Equipamento, EE.Equipamento_Entidade_Disponivel "
                                      "From CA_Entidade_Equipamento EE Join CA_Entidade E On E.ID_Entidade = EE.ID_Entidade "
                                      "Where E.Entidade_Ativa = 'S' Order By E.Descricao_Entidade"));
    vx::declareFields(cds, {{"ID_Entidade", "", vx::FieldType::Integer, 0, vx::Hidden},
                            {"ID_Equipamento", "Equipamento", vx::FieldType::String, 50},
                            {"Equipamento_Entidade_Disponivel", "Disponível", vx::FieldType::String, 1, vx::Required}});
    cds.addCalculatedField(QStringLiteral("Descricao_Entidade"), vx::FieldType::String, 60)->setDisplayLabel(QStringLiteral("Entidade"));
    // Fills the calculated name from the user's id, and leaves it empty when the id is null.
    cds.onCalcFields = [](vx::ClientDataSet &d) {
        const vx::Field *entidade = d.fieldByName(QStringLiteral("ID_Entidade"));
        d.fieldByName(QStringLiteral("Descricao_Entidade"))
            ->setAsString(entidade->isNull() ? QString() : Retornar_Descricao_Entidade(int(entidade->asInteger())));
    };
    // Lower case is accepted and stored in upper case: "s" is posted as "S". Anything else, an
    // empty value included, shows the message, and the exception keeps the row from being posted.
    cds.beforePost = [](vx::ClientDataSet &d) {
        vx::Field *disponivel = d.fieldByName(QStringLiteral("Equipamento_Entidade_Disponivel"));
        const QString valor = disponivel->asString().toUpper();
        if (valor != QStringLiteral("S") && valor != QStringLiteral("N")) {
            vx::information(QStringLiteral("Este campo só pode ser preenchido com \"S\" ou \"N\""));
            throw vx::Abort();
        }
        if (disponivel->asString() != valor)
            disponivel->setAsString(valor);
    };
    // Each accepted row goes to the server at once; a refusal is told with the server's text
    // and the row shows what the server still holds.
    cds.onReconcileError = [](vx::ClientDataSet &, const vx::ReconcileError &e) { vx::information(e.message); };
    // A result above zero counts as a refusal, and the local change is then given up instead of
    // staying pending beside the next edit.
    cds.afterPost = [](vx::ClientDataSet &d) {
        if (d.applyUpdates(0) > 0)
            d.cancelUpdates();
    };
    dsCA_Entidade_Equipamento.setDataSet(&cds);

    vx::FormBuilder form(this);
    DBGrid1 = form.add(QStringLiteral("DBGrid1"), new vx::DBGrid(&dsCA_Entidade_Equipamento), windowTitle());
    vx::DBGridColumn entidade{QStringLiteral("Descricao_Entidade")};
    entidade.readOnly = true;
    vx::DBGridColumn equipamento{QStringLiteral("ID_Equipamento")};
    equipamento.readOnly = true;
    vx::DBGridColumn disponivel{QStringLiteral("Equipamento_Entidade_Disponivel")};
    DBGrid1->setColumns({entidade, equipamento, disponivel});
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored. They are passed over, so the list is not reloaded under the user.
void TfrmCA_Entidade_Equipamento::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

void TfrmCA_Entidade_Equipamento::FormShow()
{
    // Closing first makes a repeated show run the query again instead of keeping the rows of the
    // last one.
    cdsCA_Entidade_Equipamento.close();
    cdsCA_Entidade_Equipamento.open();
}

void registerWindows_UfrmCA_Entidade_Equipamento()
{
    vx::registerWindow<TfrmCA_Entidade_Equipamento>(QStringLiteral("TfrmCA_Entidade_Equipamento"));
}
