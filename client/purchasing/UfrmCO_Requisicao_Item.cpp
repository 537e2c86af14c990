/*
 * Edits the items of one requisition, whose number, status and wanted item arrive as properties
 * set by the window that opens it. FormShow takes them and replaces the placeholder selection
 * opened by the constructor. Items can be inserted, altered or deleted only while the requisition
 * is in status Em_Digitacao; once it is Aprovada, an item can be cancelled through a server
 * command instead. The product's name and unit follow each data change, while the cost centre's
 * name and the cancel button are refreshed by Mostrar_Item_Atual.
 */
#include "client/purchasing/UfrmCO_Requisicao_Item.h"

#include "client/purchasing/Controles_Compras.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

// The items in their order (the key's), so that the last one is the highest.
QString rqiSelecao(int requisicao)
{
    return QStringLiteral("Select A.*  From CO_Requisicao_Item A  Where A.ID_Requisicao = ") + vx::sqlNumber(requisicao)
           + QStringLiteral("   and A.ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual) + QStringLiteral("  Order By A.ID_Requisicao_Item");
}

} // namespace

// Builds the form and opens the dataset last, because the handlers it can fire use the editors and
// the cancel button.
TfrmCO_Requisicao_Item::TfrmCO_Requisicao_Item(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCO_Requisicao_Item"));
    setWindowTitle(QStringLiteral("Cadastro de Itens de Requisições"));
    using FT = vx::FieldType;
    auto form = Formulario(cdsCO_Requisicao_Item);
    auto *item = form.field({"ID_Requisicao_Item", "Código", FT::Integer});
    form.field({"ID_Requisicao", "Requisição", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden});
    // Required, but has no editor of its own: the value comes from the picker, and edtDescricao_CC
    // shows just its name.
    form.field({"ID_Centro_Custo", "Centro de Custo", FT::Integer, 0, vx::Required});
    form.field({"ID_Produto", "Produto", FT::Integer, 0, vx::Hidden});
    auto *prazo = form.field({"Prazo_Requisicao_Item", "Prazo de Requisição", FT::DateTime, 0, vx::Required});
    prazo->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    auto *quantidade = form.field({"Quantidade_Necessaria", "Quantidade", FT::BCD, 18, vx::Required});
    quantidade->setPrecision(18, 3);
    quantidade->setDisplayFormat(QStringLiteral("####0.000"));
    auto *observacao = form.field({"Observacao_Aplicacao_Item", "Observação", FT::String, 100});
    auto *descricao = form.field({"Descricao_Requisicao_Item", "Descrição Item", FT::String, 80});
    auto *status = form.field({"ID_Status_Requisicao_Item", "Status", FT::Integer});

    Abrir_Tabela(cdsCO_Status_Requisicao_Item, QStringLiteral("SCO"), QStringLiteral("dspCO_Status_Requisicao_Item"),
                 QStringLiteral("Select *  From CO_Status_Requisicao_Item"));
    // These two are only bound; they are opened with a select of their own when a product is shown
    // or an item number is needed.
    cdsProduto.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Produto"));
    cdsMax_Requisicao_Item.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspMax_CO_Requisicao_Item"));

    // ---- Toolbar ----
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnCancelar_Item = bar.button(QStringLiteral("btnCancelar_Item"), QStringLiteral("cancelar_item"), QStringLiteral("Cancelar Item da Requisição"),
                                  [this] { btnCancelar_ItemClick(); });
    btnCancelar_Item->setText(QStringLiteral("Cancelar Item"));
    // Mostrar_Item_Atual enables it when the current item can be cancelled.
    btnCancelar_Item->setEnabled(false);

    // ---- Form page ----
    auto l1 = form.row();
    auto *dbedItem = l1.edit(item, QStringLiteral("dbedtID_Requisicao_Item"));
    dbedItem->setFixedWidth(60);
    dbedItem->setEnabled(false);
    dblkpStatus_Item = l1.lookup(status, cdsCO_Status_Requisicao_Item, QStringLiteral("ID_Status_Requisicao_Item"),
                                 QStringLiteral("Descricao_Status_Requisicao_Item"), QStringLiteral("dblkpStatus_Item"));
    dblkpStatus_Item->setFixedWidth(140);
    dblkpStatus_Item->setEnabled(false);
    l1.stretch();

    auto l2 = form.row();
    // Not bound to the dataset, since the item stores only the product's ID; Ds_padraoDataChange
    // fills in the name and the unit.
    edtProduto = l2.layout().field<QLineEdit>(QStringLiteral("Produto"), QStringLiteral("edtProduto"));
    edtProduto->setEnabled(false);
    edtProduto->setFixedWidth(380);
    btnProcura_Produto = l2.layout().add<QToolButton>(QStringLiteral("btnProcura_Produto"), nullptr, QStringLiteral("Procurar Produto"));
    btnProcura_Produto->setText(QStringLiteral("..."));
    DBEdit1 = l2.layout().field<QLineEdit>(QStringLiteral("Unid."), QStringLiteral("DBEdit1"));
    DBEdit1->setEnabled(false);
    DBEdit1->setFixedWidth(50);
    l2.stretch();

    auto l3 = form.row();
    dbedtDescricao_Item = l3.edit(descricao, QStringLiteral("dbedtDescricao_Item"));
    dbedtDescricao_Item->setMinimumWidth(520);
    l3.stretch();

    auto l4 = form.row();
    edtDescricao_CC = l4.layout().field<QLineEdit>(QStringLiteral("Centro de Custo"), QStringLiteral("edtDescricao_CC"));
    edtDescricao_CC->setEnabled(false);
    edtDescricao_CC->setFixedWidth(300);
    btnProcura_Centro_Custo =
        l4.layout().add<QToolButton>(QStringLiteral("btnProcura_Centro_Custo"), nullptr, QStringLiteral("Procurar Centro de Custo"));
    btnProcura_Centro_Custo->setText(QStringLiteral("..."));
    l4.stretch();

    auto l5 = form.row();
    edtPrazo_Requisicao = l5.date(prazo, QStringLiteral("edtPrazo_Requisicao"));
    edtQuantidade_Necessaria = l5.calc(quantidade, QStringLiteral("edtQuantidade_Necessaria"));
    edtQuantidade_Necessaria->setFixedWidth(110);
    l5.stretch();

    auto l6 = form.row();
    edtObservacao = l6.edit(observacao, QStringLiteral("edtObservacao"));
    edtObservacao->setMinimumWidth(520);
    l6.stretch();

    vx::onClick(btnProcura_Produto, [this] { btnProcura_ProdutoClick(); });
    vx::onClick(btnProcura_Centro_Custo, [this] { btnProcura_Centro_CustoClick(); });
    // Two triggers share the display: a data change refreshes the product, a move to another row
    // refreshes the cost centre and the cancel button.
    Ds_padrao.onDataChange = [this](vx::Field *f) { Ds_padraoDataChange(f); };
    cdsCO_Requisicao_Item.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Item_Atual(); };
    Habilitar_Editores(false);
    Atalhos_Somente_Habilitados = true;
    // The requisition is not known yet, as the properties are read only in FormShow. A selection
    // on requisition 0 opens the dataset in the meantime.
    Abrir_Cadastro(QStringLiteral("SCO"), QStringLiteral("dspCO_Requisicao_Item"),
                   QStringLiteral("Select A.*  From CO_Requisicao_Item A  Where A.ID_Requisicao = 0 "));
}

// Gives the field itself, for reading or writing, without testing the dataset; callers check that
// it is active or has a row where that is not certain.
vx::Field *TfrmCO_Requisicao_Item::Campo(const char *Nome) const
{
    return cdsCO_Requisicao_Item.fieldByName(QString::fromLatin1(Nome));
}

// Takes what the opener left in the properties, then loads the requisition's items. A property
// that is absent leaves the member as it was, so a window opened without a requisition keeps 0 and
// stops after the base class has run.
void TfrmCO_Requisicao_Item::FormShow()
{
    const auto ler = [this](const char *nome, int &campo) {
        if (const QVariant v = vx::takeProperty(this, nome); v.isValid())
            campo = v.toInt();
    };
    ler("ID_Requisicao", ID_Requisicao);
    ler("ID_Requisicao_Item", ID_Requisicao_Item);
    ler("ID_Status_Requisicao", ID_Status_Requisicao);
    TfrmPadraoCadastro::FormShow();
    if (ID_Requisicao <= 0)
        return;
    // Sentenca_SQL_Atual is set along with the default because btnconfirmarClick and
    // btnFiltrarClick reopen the items with it.
    Sentenca_SQL_Padrao = rqiSelecao(ID_Requisicao);
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsCO_Requisicao_Item, Sentenca_SQL_Padrao);
    // 0 means the opener had no item to point at, so the cursor stays where the opening left it.
    if (ID_Requisicao_Item > 0)
        cdsCO_Requisicao_Item.locate(QStringLiteral("ID_Requisicao_Item"), vx::Value(qint64(ID_Requisicao_Item)));
    Mostrar_Item_Atual();
}

// Called with true once the base class has really entered Insert or Edit, and with false after a
// finished save or a cancellation.
void TfrmCO_Requisicao_Item::Habilitar_Editores(bool Habilitar)
{
    for (QWidget *w : std::initializer_list<QWidget *>{btnProcura_Produto, btnProcura_Centro_Custo, edtPrazo_Requisicao,
                                                         edtQuantidade_Necessaria, edtObservacao})
        w->setEnabled(Habilitar);
    dbedtDescricao_Item->setEnabled(true);
}

// Refreshes what depends on the current row but is not bound to it. Without a row, the button is
// off and the cost centre is blank.
void TfrmCO_Requisicao_Item::Mostrar_Item_Atual()
{
    // Keeps a call made while another is running, for instance from afterScroll, from starting the
    // work again.
    if (Mostrando_)
        return;
    Mostrando_ = true;
    const bool linha = cdsCO_Requisicao_Item.active() && !cdsCO_Requisicao_Item.isEmpty();
    const vx::Field *status = linha ? Campo("ID_Status_Requisicao_Item") : nullptr;
    // Cancelling needs an approved requisition, an item in status 1, the status given to new
    // items, and no edit under way. Before approval the button stays off, and an item can be
    // deleted instead.
    btnCancelar_Item->setEnabled(linha && cdsCO_Requisicao_Item.state() == vx::DataSetState::Browse
                                 && ID_Status_Requisicao == vx::domain::Status_Requisicao_Compra::Aprovada && status && !status->isNull() && status->asInteger() == 1);
    const vx::Field *cc = linha ? Campo("ID_Centro_Custo") : nullptr;
    edtDescricao_CC->setText(cc && !cc->isNull() ? Retornar_Descricao_Centro_Custo(int(cc->asInteger())) : QString());
    Mostrando_ = false;
}

// Runs for changes of any field and for row changes, and looks the product up each time, so name
// and unit follow both a new choice and a move.
void TfrmCO_Requisicao_Item::Ds_padraoDataChange(vx::Field *Field)
{
    TfrmPadraoCadastro::Ds_padraoDataChange(Field);
    const vx::Field *produto = cdsCO_Requisicao_Item.active() ? Campo("ID_Produto") : nullptr;
    // A closed dataset or a null product gives ID 0. If the query finds no product, both edits are
    // emptied, so an item described only by text does not show the previous item's product.
    const qint64 id = produto && !produto->isNull() ? produto->asInteger() : 0;
    Reabrir_Tabela(cdsProduto, QStringLiteral("Select Descricao_Produto, Codigo_Unidade  From CE_Produto  Where ID_Produto = ")
                                   + vx::sqlNumber(id) + QStringLiteral("   and ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual));
    const bool achou = !cdsProduto.isEmpty();
    edtProduto->setText(achou ? cdsProduto.fieldByName(QStringLiteral("Descricao_Produto"))->asString() : QString());
    DBEdit1->setText(achou ? cdsProduto.fieldByName(QStringLiteral("Codigo_Unidade"))->asString() : QString());
}

// New items are accepted only in status Em_Digitacao. The handler then fills in what the form does
// not let the user type: requisition, company, status and item number.
void TfrmCO_Requisicao_Item::btnIncluirClick()
{
    if (ID_Status_Requisicao != vx::domain::Status_Requisicao_Compra::Em_Digitacao) {
        vx::information(QStringLiteral("Requisição em Status que impede inclusão de Itens!"));
        return;
    }
    const bool linha = cdsCO_Requisicao_Item.active() && !cdsCO_Requisicao_Item.isEmpty();
    // Noted before the insertion changes the current row; btnconfirmarClick goes back to this item
    // if the save does not succeed.
    ID_Requisicao_Item_Atual = linha ? int(Campo("ID_Requisicao_Item")->asInteger()) : 0;
    TfrmPadraoCadastro::btnIncluirClick();
    if (cdsCO_Requisicao_Item.state() != vx::DataSetState::Insert)
        return;
    Habilitar_Editores(true);
    btnProcura_Produto->setFocus();
    Campo("ID_Requisicao")->setAsInteger(ID_Requisicao);
    Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
    Campo("ID_Status_Requisicao_Item")->setAsInteger(1);
    // The next number is the highest in the requisition plus one: with items 1, 2 and 4 the new
    // one is 5, so gaps are not filled. Without items, Max returns a row holding null, and
    // numbering starts at 1.
    Reabrir_Tabela(cdsMax_Requisicao_Item, QStringLiteral("Select Max(ID_Requisicao_Item) as Max_Requisicao_Item  From CO_Requisicao_Item"
                                                          " Where ID_Requisicao = ")
                                               + vx::sqlNumber(ID_Requisicao));
    const vx::Field *maior = cdsMax_Requisicao_Item.isEmpty() ? nullptr : cdsMax_Requisicao_Item.fieldByName(QStringLiteral("Max_Requisicao_Item"));
    Campo("ID_Requisicao_Item")->setAsInteger(maior && !maior->isNull() ? maior->asInteger() + 1 : 1);
    Mostrar_Item_Atual();
}

// Refuses first by the requisition's status, then for lack of an item, each with its own message,
// before the base class opens the edit.
void TfrmCO_Requisicao_Item::btnAlterarClick()
{
    if (ID_Status_Requisicao != vx::domain::Status_Requisicao_Compra::Em_Digitacao) {
        vx::information(QStringLiteral("Requisicao em Status que impede alteração de itens!"));
        return;
    }
    if (!cdsCO_Requisicao_Item.active() || cdsCO_Requisicao_Item.isEmpty()) {
        vx::information(QStringLiteral("Não existe registro para ser alterado !"));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    if (cdsCO_Requisicao_Item.state() == vx::DataSetState::Edit)
        Habilitar_Editores(true);
    Mostrar_Item_Atual();
}

// The status is tested before the base class is called, so no deletion starts on a requisition
// that has left Em_Digitacao.
void TfrmCO_Requisicao_Item::btnExcluirClick()
{
    if (ID_Status_Requisicao != vx::domain::Status_Requisicao_Compra::Em_Digitacao) {
        vx::information(QStringLiteral("Requisição em Status que impede exclusão de Itens!"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    Mostrar_Item_Atual();
}

// Checks the item before handing the save to the base class. Gravar_Controle_Atual comes before
// the checks, which read the fields, and the save stops if it returns false.
void TfrmCO_Requisicao_Item::btnconfirmarClick()
{
    if (!cdsCO_Requisicao_Item.active() || !Gravar_Controle_Atual())
        return;
    const vx::Field *produto = Campo("ID_Produto");
    // An item is either a product or a described service, so one of the two must be given; a
    // description of blanks counts as none.
    if (produto->isNull() && Campo("Descricao_Requisicao_Item")->asString().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Deve ser informado o produto ou a descrição do serviço a ser requisitado!"));
        return;
    }
    const vx::Field *prazo = Campo("Prazo_Requisicao_Item");
    // Only the dates are compared, so a deadline of today passes at any hour and yesterday's is
    // refused. A null deadline skips this test and is left to the field's Required flag.
    if (!prazo->isNull() && vx::now().date() > prazo->asDateTime().date()) {
        vx::information(QStringLiteral("O prazo do item da Requisição não pode ser inferior a data atual!"));
        return;
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    // Any other state means the record is still open, so the editors stay enabled for the user to
    // correct it.
    if (cdsCO_Requisicao_Item.state() != vx::DataSetState::Browse)
        return;
    if (Atualizacao_OK) {
        Reabrir_Tabela(cdsCO_Requisicao_Item, Sentenca_SQL_Atual); // in item order: the last is the highest
        cdsCO_Requisicao_Item.last();
    }
    else
        cdsCO_Requisicao_Item.locate(QStringLiteral("ID_Requisicao_Item"), vx::Value(qint64(ID_Requisicao_Item_Atual)));
    Habilitar_Editores(false);
    Mostrar_Item_Atual();
}

// The editors are locked only after the base class has cancelled, and the display then follows the
// row that is current again.
void TfrmCO_Requisicao_Item::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Habilitar_Editores(false);
    Mostrar_Item_Atual();
}

// The items are read again with whatever select Sentenca_SQL_Atual holds once the base class
// handler has finished.
void TfrmCO_Requisicao_Item::btnFiltrarClick()
{
    TfrmPadraoCadastro::btnFiltrarClick();
    Reabrir_Tabela(cdsCO_Requisicao_Item, Sentenca_SQL_Atual);
    Mostrar_Item_Atual();
}

void TfrmCO_Requisicao_Item::btnProcura_ProdutoClick()
{
    if (!Editando())
        return;
    const qint64 produto = Procurar_Produto_Improdutivo(this);
    // Only the ID is written; Ds_padraoDataChange answers the change by showing the name and unit.
    if (produto > 0)
        Campo("ID_Produto")->setAsInteger(produto);
}

void TfrmCO_Requisicao_Item::btnProcura_Centro_CustoClick()
{
    if (!Editando())
        return;
    const TEscolha_Compras cc = Procurar_Centro_Custo_Compras(this);
    if (cc.ID <= 0)
        return;
    Campo("ID_Centro_Custo")->setAsInteger(cc.ID);
    // The name is written here because Mostrar_Item_Atual follows row changes, not a change of the
    // cost centre field.
    edtDescricao_CC->setText(cc.Descricao);
}

// Sends the cancellation as a server command instead of editing the row. The keys come from the
// current item, whose presence is ensured by the conditions that enable the button.
void TfrmCO_Requisicao_Item::btnCancelar_ItemClick()
{
    if (!vx::confirm(QStringLiteral("Deseja realmente cancelar o Item da Requisição?")))
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("cancelar_co_requisicao_item"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_requisicao"), QString::number(Campo("ID_Requisicao")->asInteger()));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_requisicao_item"), QString::number(Campo("ID_Requisicao_Item")->asInteger()));
    const Resposta_Comando r = Executar_Comando(Enviar_Comando_SCO, comando);
    if (!r.Aceito())
        vx::information(r.Recusa);
    // Kept before the reopening, which loses the current row, so that the same item can be found
    // again.
    const qint64 item = Campo("ID_Requisicao_Item")->asInteger();
    Reabrir_Tabela(cdsCO_Requisicao_Item, QStringLiteral("Select *  From CO_Requisicao_Item  Where ID_Requisicao = ") + vx::sqlNumber(ID_Requisicao)
                                              + QStringLiteral("  Order By ID_Requisicao_Item"));
    cdsCO_Requisicao_Item.locate(QStringLiteral("ID_Requisicao_Item"), vx::Value(item));
    // With the item's status read afresh, the button goes off if the item is no longer in status
    // 1. After a refusal the same steps show the item as the server still has it.
    Mostrar_Item_Atual();
}

// The requisition window opens this one by the name registered here, so the two strings must stay
// equal.
void registerWindows_UfrmCO_Requisicao_Item()
{
    vx::registerWindow<TfrmCO_Requisicao_Item>(QStringLiteral("TfrmCO_Requisicao_Item"));
}
