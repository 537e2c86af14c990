/*
 * Builds a two-field register over the billing statuses and lets the base window run it. The
 * constructor creates the edits before opening the data set, and Navegar then decides on each
 * change of mode whether the code may be typed.
 */
#include "client/invoicing/UfrmFA_Status_Nota_Fiscal.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

TfrmFA_Status_Nota_Fiscal::TfrmFA_Status_Nota_Fiscal(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmFA_Status_Nota_Fiscal"));
    setWindowTitle(QStringLiteral("Cadastro de Status de Nota Fiscal"));
    auto form = Formulario(cdsFA_Status_Nota_Fiscal);
    dbedtID_Status_Faturamento = form.edit({"ID_Status_Faturamento", "Código", vx::FieldType::Integer, 0, vx::Required});
    dbedtID_Status_Faturamento->setMaximumWidth(80);
    form.edit({"Descricao_Status_Faturamento", "Descrição", vx::FieldType::String, 30, vx::Required});
    form.stretch();
    // Comes last because Navegar uses the code edit without a null check, so that edit has to
    // exist before the base can call it.
    Abrir_Cadastro(QStringLiteral("SFA"), QStringLiteral("dspFA_Status_Nofa_Fiscal"), QStringLiteral("Select * From FA_Status_Faturamento"));
}

// A saved status keeps its code: the edit is open only while a new row is typed.
void TfrmFA_Status_Nota_Fiscal::Navegar(bool Yesno)
{
    TfrmPadraoCadastro::Navegar(Yesno);
    // Set after the base call so that this choice has the last word; altering a saved row is not
    // Insert, so the code stays disabled.
    dbedtID_Status_Faturamento->setEnabled(!Yesno && Ds_padrao.state() == vx::DataSetState::Insert);
}

void registerWindows_UfrmFA_Status_Nota_Fiscal()
{
    vx::registerWindow<TfrmFA_Status_Nota_Fiscal>(QStringLiteral("TfrmFA_Status_Nota_Fiscal"));
}
