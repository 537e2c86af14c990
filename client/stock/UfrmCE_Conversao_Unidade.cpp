/*
 * Builds the register on top of TfrmCE_Cadastro_Codigo: the constructor describes the table,
 * builds the controls by hand and then opens the data. The unit comes from a lookup list and the
 * product from a modal search. The product's description is not part of the row, so a second
 * dataset reads it again whenever the row or its product changes. Navegar opens the product button
 * and the unit lookup during an insert and closes them otherwise.
 */
#include "client/stock/UfrmCE_Conversao_Unidade.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/stock/UfrmCE_Procura_Produto.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

// The fields are declared with TControle_Campo::Nenhum because the controls are created further
// down. Those for company, unit and product are then handed over through Registrar_Controle under
// their field names, so a renamed field must be changed in both places.
TfrmCE_Conversao_Unidade::TfrmCE_Conversao_Unidade(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(
          owner, {.Classe = "TfrmCE_Conversao_Unidade",
                  .Titulo = "Cadastro de Expressões para Conversão de Unidade",
                  .Tabela = "CE_Conversao_Unidade",
                  .Campos = {{{"ID_Empresa", "Código da Empresa", vx::FieldType::Integer}, TControle_Campo::Nenhum},
                             {{"Codigo_Unidade", "Código da Unidade", vx::FieldType::FixedString, 3}, TControle_Campo::Nenhum},
                             {{"ID_Produto", "Produto", vx::FieldType::Integer, 0, vx::Required}, TControle_Campo::Nenhum},
                             {{"Expr_Conversao_Unidade", "Expressão para Conversão", vx::FieldType::String, 200, vx::Required},
                              TControle_Campo::Nenhum}},
                  .Sentenca = "Select * From CE_Conversao_Unidade Where ID_Empresa = %1",
                  .Empresa_na_Inclusao = true})
{
    // The unit list is limited to the current company, like the conversion rows themselves.
    Abrir_Tabela(cdsPG_Unidade, QStringLiteral("Geral"), QStringLiteral("dspPG_Unidade"),
                 QStringLiteral("Select * From PG_Unidade Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual));
    // Bound but not opened here: Exibir_Descricao_Produto sets both parameters and opens it for
    // one product at a time.
    cdsCE_Produto_Conversao_Unidade.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Produto_Conversao_Unidade"));
    cdsCE_Produto_Conversao_Unidade.setCommandText(QStringLiteral(
        "Select ID_Produto, Descricao_Produto From CE_Produto Where ID_Empresa = :ID_Empresa and ID_Produto = :ID_Produto"));

    vx::FieldForm &form = Formulario_Membro();
    auto campo = [this](const char *nome) { return cdsCadastro.fieldByName(QString::fromLatin1(nome)); };
    auto *empresa = form.edit(campo("ID_Empresa"));
    empresa->setReadOnly(true);
    dblkpCodigo_Unidade = form.lookup(campo("Codigo_Unidade"), cdsPG_Unidade, QStringLiteral("Codigo_Unidade"),
                                      QStringLiteral("Descricao_Unidade"));
    auto produto = form.row();
    dbeID_Produto = produto.edit(campo("ID_Produto"), QStringLiteral("dbeID_Produto"));
    dbeID_Produto->setReadOnly(true); // the product comes from the search
    btnProcurar_Produto = produto.layout().button(QStringLiteral("btnProcurar_Produto"), QStringLiteral("..."),
                                                  [this] { btnProcurar_ProdutoClick(); });
    edtDescricao_Produto = produto.layout().add(QStringLiteral("edtDescricao_Produto"), new QLineEdit,
                                                QStringLiteral("Descrição do Produto"));
    edtDescricao_Produto->setReadOnly(true);
    form.edit(campo("Expr_Conversao_Unidade"));
    Registrar_Controle(QStringLiteral("ID_Empresa"), empresa);
    Registrar_Controle(QStringLiteral("Codigo_Unidade"), dblkpCodigo_Unidade);
    Registrar_Controle(QStringLiteral("ID_Produto"), dbeID_Produto);

    // These three handlers must be in place before Abrir at the end, or the first row would appear
    // without its product description.
    campo("ID_Produto")->onChange = [this](vx::Field &) { Exibir_Descricao_Produto(); };
    cdsCadastro.afterScroll = [this](vx::ClientDataSet &) { Exibir_Descricao_Produto(); };
    cdsCadastro.afterOpen = [this](vx::ClientDataSet &) { Exibir_Descricao_Produto(); };
    btnProcurar_Produto->setEnabled(false);
    dblkpCodigo_Unidade->setEnabled(false);
    Abrir();
}

void TfrmCE_Conversao_Unidade::Navegar(bool Yesno)
{
    TfrmCE_Cadastro_Codigo::Navegar(Yesno);
    // Changing an existing row also arrives with Yesno false, so the dataset state is tested too:
    // only Insert lets the user choose product and unit.
    const bool inserindo = !Yesno && Ds_padrao.state() == vx::DataSetState::Insert;
    btnProcurar_Produto->setEnabled(inserindo);
    dblkpCodigo_Unidade->setEnabled(inserindo);
}

void TfrmCE_Conversao_Unidade::btnProcurar_ProdutoClick()
{
    // The search window lives on the stack, and its dataset is still open to reading after the
    // modal loop ends. The chosen row must therefore be read before this method returns.
    TfrmCE_Procura_Produto procura(this);
    procura.Procura_Com_Grid = true;
    vx::showModal(procura);
    if (!procura.Selecao_Efetuada)
        return;
    const qint64 produto = procura.cdsCE_Produto.fieldByName(QStringLiteral("ID_Produto"))->asInteger();
    cdsCadastro.fieldByName(QStringLiteral("ID_Produto"))->setAsInteger(produto);
    Exibir_Descricao_Produto();
}

// The description of the row's product (0 when the row has none) in the current company.
void TfrmCE_Conversao_Unidade::Exibir_Descricao_Produto()
{
    // With the dataset closed there is no field to read, so the pointer stays null and the
    // parameter becomes 0, as for a row without a product.
    const vx::Field *produto = cdsCadastro.active() ? cdsCadastro.fieldByName(QStringLiteral("ID_Produto")) : nullptr;
    vx::ClientDataSet &ds = cdsCE_Produto_Conversao_Unidade;
    // Closed first so that the new parameter values take effect on the next open.
    ds.close();
    ds.paramByName(QStringLiteral("ID_Empresa")).value = vx::Value(qint64(frmMain->Empresa_Atual));
    ds.paramByName(QStringLiteral("ID_Produto")).value = vx::Value(produto && !produto->isNull() ? produto->asInteger() : qint64(0));
    ds.open();
    // No matching product clears the box, so the description of the previous row does not stay
    // beside the new one.
    edtDescricao_Produto->setText(ds.isEmpty() ? QString() : ds.fieldByName(QStringLiteral("Descricao_Produto"))->asString());
}

void registerWindows_UfrmCE_Conversao_Unidade()
{
    vx::registerWindow<TfrmCE_Conversao_Unidade>(QStringLiteral("TfrmCE_Conversao_Unidade"));
}
