/*
 * Builds the warehouse type register on the standard register window, which supplies the editing
 * and saving. The constructor declares the two fields first and opens the table last. The
 * overrides let the base act and then move the focus.
 */
#include "client/registers/UfrmPG_Tipo_Almoxarifado.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPG_Tipo_Almoxarifado::TfrmPG_Tipo_Almoxarifado(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Tipo_Almoxarifado"));
    setWindowTitle(QStringLiteral("Cadastro de Tipos de Almoxarifado"));
    auto form = Formulario(cdsPG_Tipo_Almoxarifado);
    form.edit({"ID_Tipo_Almoxarifado", "Código", vx::FieldType::Integer, 0, vx::Required});
    form.edit({"Descricao_Tipo_Almoxarifado", "Descrição do Tipo de Almoxarifado", vx::FieldType::String, 30, vx::Required});
    form.stretch();
    Abrir_Cadastro("Geral", "dspPG_Tipo_Almoxarifado", "Select * From PG_Tipo_Almoxarifado Order By ID_Tipo_Almoxarifado");
}

void TfrmPG_Tipo_Almoxarifado::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // A new type needs its code typed, so entry starts there. The control is found by its object
    // name, "dbedt" plus the field name.
    findChild<QWidget *>(QStringLiteral("dbedtID_Tipo_Almoxarifado"))->setFocus();
}

void TfrmPG_Tipo_Almoxarifado::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    // When changing an existing type, entry starts at the description instead.
    findChild<QWidget *>(QStringLiteral("dbedtDescricao_Tipo_Almoxarifado"))->setFocus();
}

void registerWindows_UfrmPG_Tipo_Almoxarifado()
{
    vx::registerWindow<TfrmPG_Tipo_Almoxarifado>(QStringLiteral("TfrmPG_Tipo_Almoxarifado"));
}
