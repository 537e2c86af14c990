/*
 * Maintains the sensors of the current company, each tied to a resource. The constructor loads the
 * resource list, builds the form over cdsPR_Sensor and opens the company's rows. The button
 * overrides wrap those of TfrmPadraoCadastro to keep the status box in step with the editing
 * state, and confirming also stamps the company on the record.
 */
#include "client/production/UfrmPr_Sensor.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPr_Sensor::TfrmPr_Sensor(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPr_Sensor"));
    setWindowTitle(QStringLiteral("Cadastro de Sensores"));
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // Only resources marked 'S' are offered, so a sensor tied to a resource since withdrawn has no
    // matching entry in this list.
    Abrir_Tabela(cdsPR_Recurso, QStringLiteral("SPR"), QStringLiteral("dspPR_Recurso"),
                 QStringLiteral("Select ID_Recurso, Descricao_Resu_Recurso  From PR_Recurso  Where ID_Empresa = %1"
                                "    and Recurso_Disponivel = 'S'  Order By Descricao_Resu_Recurso")
                     .arg(empresa));
    auto form = Formulario(cdsPR_Sensor);
    form.edit({"ID_Sensor", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    // Has no box to type in; btnconfirmarClick fills it.
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden});
    form.edit({"Descricao_Sensor", "Descrição", vx::FieldType::String, 100, vx::Required});
    form.lookup({"ID_Recurso", "Recurso", vx::FieldType::Integer, 0, vx::Required}, cdsPR_Recurso, QStringLiteral("ID_Recurso"),
                QStringLiteral("Descricao_Resu_Recurso"));
    form.edit({"Identificador_do_Sensor", "Identificador do Sensor", vx::FieldType::Integer, 0, vx::Required});
    dbcbRecurso_Parado_Status_Sensor =
        form.control({"Recurso_Parado_Status_Sensor", "Status do Sensor", vx::FieldType::Integer, 0, vx::Required}, QStringLiteral("dbcb"),
                     new vx::DBComboBox());
    // The user sees the words and the integer field receives the code: choosing "Ligado" stores 1.
    dbcbRecurso_Parado_Status_Sensor->setItems({QStringLiteral("Desligado"), QStringLiteral("Ligado")},
                                               {QStringLiteral("0"), QStringLiteral("1")});
    dbcbRecurso_Parado_Status_Sensor->setEnabled(false);
    form.edit({"Recurso_Parado_Tempo_Sensor", "Tempo Status do Sensor (Segundos)", vx::FieldType::Integer, 0, vx::Required});
    form.stretch();
    Abrir_Cadastro(QStringLiteral("SPR"), QStringLiteral("dspPR_Sensor"), QStringLiteral("Select *  From PR_Sensor Where ID_Empresa = ") + empresa);
}

void TfrmPr_Sensor::btnIncluirClick()
{
    // Editando() is asked after the base has acted, so the box stays disabled if the base did not
    // start an edit.
    TfrmPadraoCadastro::btnIncluirClick();
    dbcbRecurso_Parado_Status_Sensor->setEnabled(Editando());
}

void TfrmPr_Sensor::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    dbcbRecurso_Parado_Status_Sensor->setEnabled(Editando());
}

// The sensor belongs to the company it was confirmed in.
void TfrmPr_Sensor::btnconfirmarClick()
{
    // Must come before the base call, so that the company is part of the record being confirmed.
    // The test keeps the field from being written when no edit is open.
    if (cdsPR_Sensor.isEditing())
        cdsPR_Sensor.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    TfrmPadraoCadastro::btnconfirmarClick();
    // If the record is still being edited after the attempt, the box stays enabled for
    // corrections.
    dbcbRecurso_Parado_Status_Sensor->setEnabled(Editando());
}

void TfrmPr_Sensor::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    dbcbRecurso_Parado_Status_Sensor->setEnabled(false);
}

void TfrmPr_Sensor::btnExcluirClick()
{
    TfrmPadraoCadastro::btnExcluirClick();
    dbcbRecurso_Parado_Status_Sensor->setEnabled(false);
}

void registerWindows_UfrmPr_Sensor()
{
    vx::registerWindow<TfrmPr_Sensor>(QStringLiteral("TfrmPr_Sensor"));
}
