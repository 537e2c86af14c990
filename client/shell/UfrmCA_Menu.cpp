/*
 * Builds the editing window of the menu items and opens them sorted by code. Including and
 * altering are left to the base class, after which the cursor is put in the name box.
 */
#include "client/shell/UfrmCA_Menu.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

TfrmCA_Menu::TfrmCA_Menu(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCA_Menu"));
    setWindowTitle(QStringLiteral("Cadastro de Menus"));
    auto form = Formulario(cdsCA_Menu);
    dbedtID_Menu = form.edit({"ID_Menu", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    dbedtNome_Menu = form.edit({"Nome_Menu", "Nome do Menu", vx::FieldType::String, 200, vx::Required});
    dbedtDescricao_Menu = form.edit({"Descricao_Menu", "Descrição", vx::FieldType::String, 200, vx::Required});
    form.stretch();
    Abrir_Cadastro("Geral", "dspCA_Menu", "Select * From CA_Menu Order By ID_Menu");
}

void TfrmCA_Menu::btnIncluirClick()
{
    // The base class runs first so the focus set afterwards is the one that stays. It goes to the
    // name because the code is auto-increment and read-only.
    TfrmPadraoCadastro::btnIncluirClick();
    dbedtNome_Menu->setFocus();
}

void TfrmCA_Menu::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    dbedtNome_Menu->setFocus();
}

void registerWindows_UfrmCA_Menu()
{
    vx::registerWindow<TfrmCA_Menu>(QStringLiteral("TfrmCA_Menu"));
}
