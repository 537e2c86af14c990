/*
 * Sets up the product group register on the common register form, which does the loading and
 * saving. The two button overrides add one rule: the code can be typed for a new group but not
 * changed on an existing one.
 */
#include "client/stock/UfrmCE_Grupo_Produto.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

TfrmCE_Grupo_Produto::TfrmCE_Grupo_Produto(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCE_Grupo_Produto"));
    setWindowTitle(QStringLiteral("Cadastro de Grupos de Produtos"));
    auto form = Formulario(cdsCE_Grupo_Produto);
    edtCodigo = form.edit({"ID_Grupo_Produto", "Código", vx::FieldType::Integer, 0, vx::Required}, QStringLiteral("edtCodigo"));
    form.edit({"Descricao_Grupo_Produto", "Descrição", vx::FieldType::String, 30, vx::Required});
    form.stretch();
    Abrir_Cadastro("SCE", "dspCE_Grupo_Produto", "Select * From CE_Grupo_Produto");
}

void TfrmCE_Grupo_Produto::btnIncluirClick()
{
    // The code box has to be enabled again here, because an earlier change leaves it disabled.
    edtCodigo->setEnabled(true);
    TfrmPadraoCadastro::btnIncluirClick();
}

void TfrmCE_Grupo_Produto::btnAlterarClick()
{
    edtCodigo->setEnabled(false);
    TfrmPadraoCadastro::btnAlterarClick();
}

void registerWindows_UfrmCE_Grupo_Produto()
{
    vx::registerWindow<TfrmCE_Grupo_Produto>(QStringLiteral("TfrmCE_Grupo_Produto"));
}
