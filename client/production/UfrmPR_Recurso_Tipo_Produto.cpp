/*
 * Links a product type to a resource through a lookup over the company's types. The list of types
 * is opened before the form that uses it, and the linked row last. Its filter turns a null group
 * into 0, so types without a group stay in the list; a bare comparison of null with 7 would drop
 * them.
 */
#include "client/production/UfrmPR_Recurso_Tipo_Produto.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPR_Recurso_Tipo_Produto::TfrmPR_Recurso_Tipo_Produto(QWidget *owner)
    : TfrmPR_Recurso_Subcadastro(owner, {.Classe = "TfrmPR_Recurso_Tipo_Produto",
                                         .Titulo = "Cadastro de Tipos de Produto - Recurso",
                                         .Tabela = "PR_Recurso_Tipo_Produto",
                                         .Empresa_na_Inclusao = true})
{
    // Group 7 holds what is never produced (office and consumption material).
    Abrir_Tabela(cdsTipo_Produto, QStringLiteral("SCE"), QStringLiteral("dspTipo_Produto"),
                 QStringLiteral("Select * From CE_Tipo_Produto Where ID_Empresa = %1 And IsNull(ID_Grupo_Produto, 0) <> 7"
                                " Order By Descricao_Tipo_Produto")
                     .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    vx::FieldForm &form = Formulario_Membro();
    form.field({"ID_Recurso", "Recurso", vx::FieldType::Integer, 0, vx::Hidden});
    // The row stores the type's ID while the user picks by description, in the alphabetical order
    // of the select above.
    dblkpID_Tipo_Produto = form.lookup({"ID_Tipo_Produto", "Tipo de Produto", vx::FieldType::Integer, 0, vx::Required}, cdsTipo_Produto,
                                       QStringLiteral("ID_Tipo_Produto"), QStringLiteral("Descricao_Tipo_Produto"));
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden});
    // Follows the field declarations, since the opened row is shown through them.
    Abrir();
}

// Runs after the base step, so the lookup's state set here is the one that stands.
void TfrmPR_Recurso_Tipo_Produto::Navegar(bool Yesno)
{
    TfrmPR_Recurso_Subcadastro::Navegar(Yesno);
    dblkpID_Tipo_Produto->setEnabled(!Yesno); // the type is chosen again when a row is changed
}

// Registered by name like the other windows, so callers need no access to the class.
void registerWindows_UfrmPR_Recurso_Tipo_Produto()
{
    vx::registerWindow<TfrmPR_Recurso_Tipo_Produto>(QStringLiteral("TfrmPR_Recurso_Tipo_Produto"));
}
