/*
 * Builds the register of third party types on the standard register window. The code is an
 * automatic, read-only number, so both inserting and changing put the focus on the description,
 * the one field the user can type in.
 */
#include "client/registers/UfrmPG_Tipo_Terceiro.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPG_Tipo_Terceiro::TfrmPG_Tipo_Terceiro(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Tipo_Terceiro"));
    setWindowTitle(QStringLiteral("Cadastro de Tipos de Cliente/Fornecedor"));
    auto form = Formulario(cdsPG_Tipo_Terceiro);
    form.edit({"ID_Tipo_Terceiro", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    dbedtDescricao = form.edit({"Descricao_Tipo_Terceiro", "Descrição", vx::FieldType::String, 50, vx::Required});
    form.stretch();
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dspPG_Tipo_Terceiro"),
                   QStringLiteral("Select * From PG_Tipo_Terceiro Order By ID_Tipo_Terceiro"));
}

void TfrmPG_Tipo_Terceiro::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // The base class decides whether editing starts; if it did not, the focus stays where it was.
    if (Editando())
        dbedtDescricao->setFocus();
}

void TfrmPG_Tipo_Terceiro::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    if (Editando())
        dbedtDescricao->setFocus();
}

// Openers ask the window registry for this exact string, so both have to change together.
void registerWindows_UfrmPG_Tipo_Terceiro()
{
    vx::registerWindow<TfrmPG_Tipo_Terceiro>(QStringLiteral("TfrmPG_Tipo_Terceiro"));
}
