/*
 * Builds the product type register on top of the base register window. The two lookup tables are
 * opened first, the fields and their controls are declared next, and the query for the current
 * company runs last. The base window drives inserting, editing and browsing, while the overrides
 * here add the starting focus and switch the controls of Controles_de_Edicao with the editing
 * state. A new record gets its company and most of its flags from the after-insert handler.
 */
#include "client/stock/UfrmCE_Tipo_Produto.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

TfrmCE_Tipo_Produto::TfrmCE_Tipo_Produto(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCE_Tipo_Produto"));
    setWindowTitle(QStringLiteral("Cadastro de Tipos de Produtos"));
    // Both lists are read whole and before the form is built, since the lookups below take their
    // rows from them. The subgroup list is not narrowed by the chosen group.
    Abrir_Tabela(cdsCE_Grupo_Produto, "SCE", "dspCE_Grupo_Produto", "Select * From CE_Grupo_Produto");
    Abrir_Tabela(cdsCE_SubGrupo_Produto, "SCE", "dspCE_SubGrupo_Produto", "Select * From CE_SubGrupo_Produto");

    auto form = Formulario(cdsCE_Tipo_Produto);
    edtCodigo = form.edit({"ID_Tipo_Produto", "Código", vx::FieldType::Integer, 0, vx::Required}, QStringLiteral("edtCodigo"));
    // Required but hidden: the user has no control to fill it, so the value has to come from the
    // after-insert handler.
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    Controles_de_Edicao << form.lookup({"ID_Grupo_Produto", "Grupo", vx::FieldType::Integer, 0, vx::Required},
                                       cdsCE_Grupo_Produto, "ID_Grupo_Produto", "Descricao_Grupo_Produto");
    Controles_de_Edicao << form.lookup({"ID_SubGrupo_Produto", "Sub-Grupo", vx::FieldType::Integer},
                                       cdsCE_SubGrupo_Produto, "ID_SubGrupo_Produto", "Descricao_SubGrupo_Produto");
    form.edit({"Descricao_Tipo_Produto", "Descrição", vx::FieldType::String, 50, vx::Required});
    edtDescricao_Resumida = form.edit({"Descricao_Resu_Tipo_Produto", "Descrição Resumida", vx::FieldType::String, 0, vx::Required},
                                      QStringLiteral("edtDescricao_Resumida"));
    // The field is declared apart from its edit control so that the display format is set before
    // the control is made.
    vx::Field *preco = form.field({"Preco_Final_Sugerido_Meia_Nota", "Preço Final", vx::FieldType::BCD});
    preco->setDisplayFormat(QStringLiteral("#####,##0.00"));
    form.edit(preco);
    auto parametros = form.group(QStringLiteral("grpParametros"), QStringLiteral("Parâmetros"));
    // The first three answers are required, the last three may stay empty.
    Controles_de_Edicao << parametros.yesNo({"Controle_por_Lote", "Controle por Lote:", vx::FieldType::String, 1, vx::Required})
                        << parametros.yesNo({"Controle_de_SkipLote", "Controle de SkipLote:", vx::FieldType::String, 1, vx::Required})
                        << parametros.yesNo({"Descr_Editavel_CadProduto", "Descrição Editável:", vx::FieldType::String, 1, vx::Required})
                        << parametros.yesNo({"Ativo_Imobilizado", "Ativo Imobilizado", vx::FieldType::String, 1})
                        << parametros.yesNo({"Validacao_Dimensional_de_Largura", "Validar Dimensão Largura:", vx::FieldType::String, 1})
                        << parametros.yesNo({"Aplicacao_Processo_Produtivo", "Aplicação Processo Produtivo:", vx::FieldType::String, 1});
    form.stretch();
    // The window starts in browsing; Navegar(false) enables these controls later.
    for (QWidget *controle : Controles_de_Edicao)
        controle->setEnabled(false);
    cdsCE_Tipo_Produto.afterInsert = [this](vx::ClientDataSet &) { cdsCE_Tipo_ProdutoAfterInsert(); };
    // Opened last, with the fields and the insert handler in place. The company goes into the text
    // once, so the list keeps to the company that was current when the window was created.
    Abrir_Cadastro("SCE", "dspTipo_Produto",
                   QStringLiteral("Select * From CE_Tipo_Produto Where ID_Empresa = %1 Order By ID_Grupo_Produto, ID_SubGrupo_Produto")
                       .arg(frmMain->Empresa_Atual));
}

void TfrmCE_Tipo_Produto::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // The base method may end without an insert under way, so the focus moves only when Editando()
    // confirms it.
    if (Editando())
        edtCodigo->setFocus();
}

void TfrmCE_Tipo_Produto::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    if (Editando())
        edtDescricao_Resumida->setFocus();
}

// Follows the editing state itself rather than the button pressed, so a save the base window
// refuses (a required field, a code already in use) leaves the lookups open to correction.
void TfrmCE_Tipo_Produto::Navegar(bool Yesno)
{
    TfrmPadraoCadastro::Navegar(Yesno);
    // Yesno is true for browsing, hence the negation: Navegar(false) enables all eight controls.
    for (QWidget *controle : Controles_de_Edicao)
        controle->setEnabled(!Yesno);
}

void TfrmCE_Tipo_Produto::cdsCE_Tipo_ProdutoAfterInsert()
{
    // The same company as in the opening query, so the new row belongs to the list it is added to.
    cdsCE_Tipo_Produto.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    cdsCE_Tipo_Produto.fieldByName(QStringLiteral("Controle_de_SkipLote"))->setAsString(QStringLiteral("N"));
    cdsCE_Tipo_Produto.fieldByName(QStringLiteral("Controle_por_Lote"))->setAsString(QStringLiteral("N"));
    cdsCE_Tipo_Produto.fieldByName(QStringLiteral("Descr_Editavel_CadProduto"))->setAsString(QStringLiteral("N"));
    cdsCE_Tipo_Produto.fieldByName(QStringLiteral("Ativo_Imobilizado"))->setAsString(QStringLiteral("N"));
    cdsCE_Tipo_Produto.fieldByName(QStringLiteral("Validacao_Dimensional_de_Largura"))->setAsString(QStringLiteral("S"));
}

void registerWindows_UfrmCE_Tipo_Produto()
{
    vx::registerWindow<TfrmCE_Tipo_Produto>(QStringLiteral("TfrmCE_Tipo_Produto"));
}
