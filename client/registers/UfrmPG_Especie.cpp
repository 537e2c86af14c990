/*
 * Builds the register form over PG_Especie on top of TfrmPadraoCadastro, whose handlers do the
 * work. The two overrides run the base handler first and then place the focus, on the code for a
 * new record and on the short description for an existing one.
 */
#include "client/registers/UfrmPG_Especie.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPG_Especie::TfrmPG_Especie(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Especie"));
    setWindowTitle(QStringLiteral("Cadastro de Espécies"));
    auto form = Formulario(cdsPG_Especie);
    dbedtID_Especie = form.edit({"ID_Especie", "Código", vx::FieldType::Integer, 0, vx::Required});
    dbedtDescricao_Resu_Especie = form.edit({"Descricao_Resu_Especie", "Descrição Resumida", vx::FieldType::String, 10, vx::Required});
    form.edit({"Descricao_Especie", "Descrição da Espécie", vx::FieldType::String, 30, vx::Required});
    // The fiscal document model (01, 55, 06, ...) the tax files report the species' documents under.
    form.edit({"Codigo_do_Modelo", "Código do Modelo", vx::FieldType::String, 2});
    form.stretch();
    // The query has no Order By, so this client-side index is what sorts the records by code.
    cdsPG_Especie.setIndexFieldNames(QStringLiteral("ID_Especie"));
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dspPG_Especie"), QStringLiteral("Select * From PG_Especie"));
}

void TfrmPG_Especie::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    dbedtID_Especie->setFocus();
}

void TfrmPG_Especie::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    dbedtDescricao_Resu_Especie->setFocus();
}

void registerWindows_UfrmPG_Especie()
{
    vx::registerWindow<TfrmPG_Especie>(QStringLiteral("TfrmPG_Especie"));
}
