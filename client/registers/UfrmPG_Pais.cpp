/*
 * Builds the country register and steers its focus: the constructor keeps the two edits, and the
 * insert and edit buttons run the base action before moving the cursor.
 */
#include "client/registers/UfrmPG_Pais.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPG_Pais::TfrmPG_Pais(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Pais"));
    setWindowTitle(QStringLiteral("Cadastro de Países"));
    auto form = Formulario(cdsPG_Pais);
    dbedtID_Pais = form.edit({"ID_Pais", "Código", vx::FieldType::Integer, 0, vx::Required});
    dbedtNome_Pais = form.edit({"Nome_Pais", "Nome do País", vx::FieldType::String, 50});
    form.stretch();
    // This column has no edit on the form; it arrives through the Select * and gets a readable
    // caption here.
    Tabela_Padrao().setColumnLabels({{"Codigo_Pais_BACEN", "Código BACEN"}});
    Abrir_Cadastro("Geral", "dspPG_Pais", "Select * From PG_Pais Order By ID_Pais");
}

void TfrmPG_Pais::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    dbedtID_Pais->setFocus();
}

void TfrmPG_Pais::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    // An existing country is edited from its name, not from its code.
    dbedtNome_Pais->setFocus();
}

void registerWindows_UfrmPG_Pais()
{
    vx::registerWindow<TfrmPG_Pais>(QStringLiteral("TfrmPG_Pais"));
}
