/*
 * Builds its own form on the general register base instead of passing a definition. The code edit
 * starts disabled, is enabled by an insert, and is disabled again by a cancel or by a confirm that
 * ends the editing, so an existing subgroup's code stays locked.
 */
#include "client/stock/UfrmCE_SubGrupo_Produto.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

TfrmCE_SubGrupo_Produto::TfrmCE_SubGrupo_Produto(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCE_SubGrupo_Produto"));
    setWindowTitle(QStringLiteral("Cadastro de Sub-Grupos de Produtos"));
    auto form = Formulario(cdsCE_SubGrupo_Produto);
    edtCodigo = form.edit({"ID_SubGrupo_Produto", "Código do Sub-Grupo", vx::FieldType::Integer, 0, vx::Required},
                          QStringLiteral("edtCodigo"));
    form.edit({"Descricao_SubGrupo_Produto", "Descrição do Sub-Grupo", vx::FieldType::String, 30, vx::Required});
    form.stretch();
    // The group has no edit on this form but arrives through the select's asterisk, so its column
    // needs a readable label.
    cdsCE_SubGrupo_Produto.setColumnLabels({{"ID_Grupo_Produto", "Grupo do Produto"}});
    edtCodigo->setEnabled(false);
    Abrir_Cadastro("SCE", "dspCE_SubGrupo_Produto", "Select * From CE_SubGrupo_Produto Order By ID_SubGrupo_Produto");
}

void TfrmCE_SubGrupo_Produto::btnIncluirClick()
{
    // Enabled before the shared insert runs, because a disabled Qt widget cannot take the keyboard
    // focus.
    edtCodigo->setEnabled(true);
    TfrmPadraoCadastro::btnIncluirClick();
}

// A refused save leaves the new subgroup being inserted, its code still open to correction
// (a code already in use is refused by the server).
void TfrmCE_SubGrupo_Produto::btnconfirmarClick()
{
    TfrmPadraoCadastro::btnconfirmarClick();
    if (!Editando())
        edtCodigo->setEnabled(false);
}

void TfrmCE_SubGrupo_Produto::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    edtCodigo->setEnabled(false);
}

void registerWindows_UfrmCE_SubGrupo_Produto()
{
    vx::registerWindow<TfrmCE_SubGrupo_Produto>(QStringLiteral("TfrmCE_SubGrupo_Produto"));
}
