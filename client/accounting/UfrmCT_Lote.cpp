/*
 * Builds the registration window for batch types: two fields laid out over cdsCT_Lote, after which
 * the base class is asked to open the CT_Lote table through its provider.
 */
#include "client/accounting/UfrmCT_Lote.h"

#include "platform/widgets/WindowRegistry.h"

TfrmCT_Lote::TfrmCT_Lote(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCT_Lote"));
    setWindowTitle(QStringLiteral("Cadastro de Tipos de Lotes Contábeis"));
    auto form = Formulario(cdsCT_Lote);
    form.edit({"ID_Lote", "Identificador", vx::FieldType::Integer, 0, vx::Required});
    form.edit({"Descricao_Lote", "Descrição do Tipo de Lote Contábil", vx::FieldType::String});
    form.stretch();
    // Opened last, after both fields exist.
    Abrir_Cadastro(QStringLiteral("SCT"), QStringLiteral("dspCT_Lote"), QStringLiteral("Select * From CT_Lote"));
}

void registerWindows_UfrmCT_Lote()
{
    vx::registerWindow<TfrmCT_Lote>(QStringLiteral("TfrmCT_Lote"));
}
