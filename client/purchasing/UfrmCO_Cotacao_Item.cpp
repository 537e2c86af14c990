/*
 * Maintains the items of one quotation, each either a product or a service described in free text,
 * with its quantity. FormShow takes the quotation's ids and status from properties, Abrir_Itens
 * loads the rows, and each row change runs Mostrar_Item_Atual, which refreshes the unbound
 * controls and the buttons. Item data is saved through the base class, while deletion,
 * cancellation and the supplier entries of a new item go to the server as commands. A product
 * picked by search waits in ID_Produto and reaches the record only on confirmation.
 * Solicitacao_Incluir carries the fact of an insertion from the insert button to that
 * confirmation.
 */
#include "client/purchasing/UfrmCO_Cotacao_Item.h"

#include "client/purchasing/Controles_Compras.h"
#include "client/shell/Agora_em_Segundos.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// The first constant is a status of the quotation, the other two are statuses of an item. Both
// sets use the value 1, so comparing with the wrong one would compile and go unnoticed.
constexpr int kCIT_Nao_Finalizada = 1;
constexpr int kCIT_Item_Ativo = 1;
constexpr int kCIT_Item_Cancelado = 2;

} // namespace

// Lays out the form and opens the tables with statements for id 0, since the quotation is not
// known before FormShow.
TfrmCO_Cotacao_Item::TfrmCO_Cotacao_Item(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCO_Cotacao_Item"));
    setWindowTitle(QStringLiteral("Cadastro de Itens de Cotação"));
    using FT = vx::FieldType;
    auto form = Formulario(cdsCO_Cotacao_Item);
    auto *item = form.field({"ID_Cotacao_Item", "Item", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Cotacao", "Cotação", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Produto", "Produto", FT::Integer, 0, vx::Hidden});
    auto *quantidade = form.field({"Quantidade_Cotacao_Item", "Quantidade", FT::BCD, 18, vx::Required});
    // Three decimals are kept and shown, so a quantity of 1.5 appears as 1.500.
    quantidade->setPrecision(18, 3);
    quantidade->setDisplayFormat(QStringLiteral("#0.000"));
    auto *inclusao = form.field({"Data_Inclusao_Cotacao_Item", "Data Inclusão", FT::DateTime});
    inclusao->setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    auto *status = form.field({"ID_Status_Cotacao_Item", "Status", FT::Integer});
    auto *descricao = form.field({"Descricao_Cotacao_Item", "Descrição Item", FT::String});

    // Supplies the descriptions that the status lookup further down shows in place of the numeric
    // id.
    Abrir_Tabela(cdsStatus_Item, QStringLiteral("SCO"), QStringLiteral("dspCO_Status_Cotacao_Item"),
                 QStringLiteral("Select *  From CO_Status_Cotacao_Item"));
    // Only a starting statement: Mostrar_Produto replaces it with a query for the product of the
    // current item.
    Abrir_Tabela(cdsProduto, QStringLiteral("SCE"), QStringLiteral("dspCE_Produto"),
                 QStringLiteral("Select *  From CE_Produto Where ID_Produto = 0"));

    auto l1 = form.row();
    // Not bound to the dataset: code writes the item number here, and Habilitar_Botoes reads the
    // text back to learn whether an item is on show. Any path that changes the current item has to
    // update it.
    edtCotacao_Item = l1.layout().field<QLineEdit>(QStringLiteral("Item"), QStringLiteral("edtCotacao_Item"));
    edtCotacao_Item->setEnabled(false);
    edtCotacao_Item->setFixedWidth(60);
    (void)item;
    auto *data = l1.edit(inclusao, QStringLiteral("dbedtData_Inclusao_Cotacao_Item"));
    // Date and status are never typed: the insertion fills both, and afterwards the status changes
    // through Ativar and Cancelar.
    data->setEnabled(false);
    auto *situacao = l1.lookup(status, cdsStatus_Item, QStringLiteral("ID_Status_Cotacao_Item"),
                               QStringLiteral("Descricao_Status_Cotacao_Item"), QStringLiteral("dblkpStatus_Item"));
    situacao->setEnabled(false);
    l1.stretch();

    auto l2 = form.row();
    edtProduto = l2.layout().field<QLineEdit>(QStringLiteral("Produto"), QStringLiteral("edtProduto"));
    // The product cannot be typed, only chosen with the search button, which is enabled while an
    // item is being inserted or changed.
    edtProduto->setEnabled(false);
    edtProduto->setFixedWidth(380);
    btnProcura_Produto = Botao_de_Procura(l2.layout(), QStringLiteral("btnProcura_Produto"), QStringLiteral("Procurar Produto"));
    btnProcura_Produto->setEnabled(false);
    l2.stretch();

    auto l3 = form.row();
    auto *qtde = l3.calc(quantidade, QStringLiteral("dbedtQuantidade_Cotacao_Item"));
    qtde->setDotAsComma(true); // the thousands key types the decimal separator
    qtde->setFixedWidth(110);
    lbUnidade = l3.layout().add<QLabel>(QStringLiteral("lbUnidade"), nullptr, QStringLiteral("Unidade"));
    l3.stretch();

    auto l4 = form.row();
    dbedtDescricao_Item = l4.edit(descricao, QStringLiteral("dbedtDescricao_Item"));
    dbedtDescricao_Item->setMinimumWidth(520);
    l4.stretch();

    auto l5 = form.row();
    btnAtivar_Item = l5.layout().button(QStringLiteral("btnAtivar_Item"), QStringLiteral("Ativar"), [this] { btnAtivar_ItemClick(); });
    btnCancelar_Item =
        l5.layout().button(QStringLiteral("btnCancelar_Item"), QStringLiteral("Cancelar"), [this] { btnCancelar_ItemClick(); });
    btnAtivar_Item->setEnabled(false);
    btnCancelar_Item->setEnabled(false);
    l5.stretch();

    btnFiltrar->setVisible(false);
    vx::onClick(btnProcura_Produto, [this] { btnProcura_ProdutoClick(); });
    // Set only after the edits, the label and the buttons exist, because the handler writes to all
    // of them and opening the table below may already move the cursor.
    cdsCO_Cotacao_Item.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Item_Atual(); };
    Abrir_Cadastro(QStringLiteral("SCO"), QStringLiteral("dspCO_Cotacao_Item"),
                   QStringLiteral("Select *  From CO_Cotacao_Item  Where ID_Cotacao = 0"));
}

vx::Field *TfrmCO_Cotacao_Item::Campo(const char *Nome) const
{
    return cdsCO_Cotacao_Item.fieldByName(QString::fromLatin1(Nome));
}

// The active test comes first so that the row check is made only on an open table.
bool TfrmCO_Cotacao_Item::Tem_Item() const
{
    return cdsCO_Cotacao_Item.active() && !cdsCO_Cotacao_Item.isEmpty();
}

void TfrmCO_Cotacao_Item::FormShow()
{
    // A property that was not set gives an invalid QVariant, and the field then keeps the value it
    // already had.
    const auto ler = [this](const char *nome, int &campo) {
        if (const QVariant v = vx::takeProperty(this, nome); v.isValid())
            campo = v.toInt();
    };
    ler("ID_Cotacao", ID_Cotacao);
    ler("ID_Cotacao_Item", ID_Cotacao_Item);
    ler("ID_Status_Cotacao", ID_Status_Cotacao);
    ler("ID_Resp_Inclusao", ID_Resp_Inclusao);
    ler("ID_Resp_Compra_Improdutiva", ID_Resp_Compra_Improdutiva);
    ler("ID_Resp_Aprovacao", ID_Resp_Aprovacao);
    TfrmPadraoCadastro::FormShow();
    // Runs last because the query and the button rules depend on the ids and the status taken
    // above.
    Abrir_Itens();
}

// Reloads the quotation's items and goes back to ID_Cotacao_Item; handlers set that field
// beforehand to say which item should be current, with 0 meaning none in particular.
void TfrmCO_Cotacao_Item::Abrir_Itens()
{
    if (ID_Cotacao > 0) {
        Sentenca_SQL_Padrao = QStringLiteral("Select *  From CO_Cotacao_Item  Where ID_Cotacao = ") + vx::sqlNumber(ID_Cotacao)
                              + QStringLiteral("   and ID_Empresa =") + vx::sqlNumber(frmMain->Empresa_Atual);
        Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
        Reabrir_Tabela(cdsCO_Cotacao_Item, Sentenca_SQL_Padrao);
        if (ID_Cotacao_Item > 0)
            cdsCO_Cotacao_Item.locate(QStringLiteral("ID_Cotacao_Item"), vx::Value(qint64(ID_Cotacao_Item)));
    }
    // Called directly because without a quotation nothing is reopened here, so no row change would
    // refresh the controls.
    Mostrar_Item_Atual();
    // An insertion does not survive a reload; a flag left set would make the next confirmation
    // send the command for a new item.
    Solicitacao_Incluir = false;
}

// Brings the unbound controls in line with the current row. Reading ID_Produto from the record
// also discards a product that was picked but not confirmed.
void TfrmCO_Cotacao_Item::Mostrar_Item_Atual()
{
    const vx::Field *produto = Tem_Item() ? Campo("ID_Produto") : nullptr;
    // A service item has a null product and gives 0, which the rest of the form treats as no
    // product.
    ID_Produto = produto && !produto->isNull() ? int(produto->asInteger()) : 0;
    Mostrar_Produto(ID_Produto);
    const vx::Field *item = Tem_Item() ? Campo("ID_Cotacao_Item") : nullptr;
    edtCotacao_Item->setText(item && !item->isNull() ? QString::number(item->asInteger()) : QString());
    // Comes after the item number is written, since the button rules read that text.
    Habilitar_Botoes();
}

void TfrmCO_Cotacao_Item::Mostrar_Produto(qint64 Produto)
{
    Reabrir_Tabela(cdsProduto, QStringLiteral(" Select Descricao_Produto, Codigo_Unidade From CE_Produto Where ID_Produto = ")
                                   + vx::sqlNumber(Produto));
    // When no product row is found, as for a service item, both name and unit are blanked instead
    // of keeping those of the previous item.
    const bool achou = !cdsProduto.isEmpty();
    edtProduto->setText(achou ? cdsProduto.fieldByName(QStringLiteral("Descricao_Produto"))->asString() : QString());
    lbUnidade->setText(achou ? cdsProduto.fieldByName(QStringLiteral("Codigo_Unidade"))->asString() : QString());
}

// Cancelar and Ativar: for the approver in any status, and for the purchasing officer and the
// creator while the quotation is not finalised, by the item's status.
void TfrmCO_Cotacao_Item::Habilitar_Botoes()
{
    const int usuario = frmMain->Entidade_Atual;
    // For example, with the quotation in status 1 its creator may act on the items; once the
    // status is 2 the same user may not, unless he is also the approver.
    const bool pode = ID_Cotacao > 0
                      && (usuario == ID_Resp_Aprovacao
                          || (ID_Status_Cotacao == kCIT_Nao_Finalizada && (usuario == ID_Resp_Compra_Improdutiva || usuario == ID_Resp_Inclusao)));
    const vx::Field *status = Tem_Item() ? Campo("ID_Status_Cotacao_Item") : nullptr;
    // A null status counts as not active, so such an item is offered Ativar and not Cancelar.
    const bool ativo = status && !status->isNull() && status->asInteger() == kCIT_Item_Ativo;
    const bool item = !edtCotacao_Item->text().isEmpty();
    btnCancelar_Item->setEnabled(pode && item && ativo);
    btnAtivar_Item->setEnabled(pode && item && !ativo);
}

void TfrmCO_Cotacao_Item::btnIncluirClick()
{
    if (ID_Status_Cotacao != kCIT_Nao_Finalizada) {
        vx::information(QStringLiteral("Cotação em Status que não permite inclusão de itens"));
        return;
    }
    TfrmPadraoCadastro::btnIncluirClick();
    // The base class may not have started the insertion; writing the defaults below would then hit
    // a record that is not new.
    if (cdsCO_Cotacao_Item.state() != vx::DataSetState::Insert)
        return;
    // Tells btnconfirmarClick that the item is new, so that its supplier entries are requested
    // after the save.
    Solicitacao_Incluir = true;
    btnProcura_Produto->setEnabled(true);
    Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
    Campo("ID_Cotacao")->setAsInteger(ID_Cotacao);
    const QDateTime agora = Agora_em_Segundos();
    Campo("Data_Inclusao_Cotacao_Item")->setAsDateTime(agora);
    Campo("ID_Status_Cotacao_Item")->setAsInteger(kCIT_Item_Ativo);
    // The next number is the highest in the quotation plus one: items 1, 2 and 5 give 6, and gaps
    // are not filled. A quotation without items gives 0 from IsNull, hence 1, and an unreadable
    // answer is also taken as 0.
    const QString maior = Select_Generico_Valor_SCO(
        QStringLiteral("Select IsNull(MAX(ID_Cotacao_Item), 0) as Maior_Item_Cotacao  From CO_Cotacao_Item  Where ID_Cotacao = ")
        + vx::sqlNumber(ID_Cotacao));
    Campo("ID_Cotacao_Item")->setAsInteger(1 + vx::strToIntDef(maior.trimmed(), 0));
    // The edit is not bound to the field, so the new number has to be copied by hand.
    edtCotacao_Item->setText(QString::number(Campo("ID_Cotacao_Item")->asInteger()));
}

void TfrmCO_Cotacao_Item::btnAlterarClick()
{
    if (ID_Status_Cotacao != kCIT_Nao_Finalizada) {
        vx::information(QStringLiteral("Cotação em Status que não permite a alteração de itens"));
        return;
    }
    if (!Tem_Item()) {
        vx::information(QStringLiteral("Não existe registro para ser alterado !"));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    btnProcura_Produto->setEnabled(true);
}

void TfrmCO_Cotacao_Item::btnProcura_ProdutoClick()
{
    if (!Editando())
        return;
    // A result of 0 or less means that nothing was chosen, and the item keeps its present product.
    const qint64 produto = Procurar_Produto_Improdutivo(this);
    if (produto <= 0)
        return;
    // Only the form field and the display change here; the record receives the id on confirmation,
    // so cancelling needs no undo of the product.
    ID_Produto = int(produto);
    Mostrar_Produto(produto);
}

// Saves the item after checking that it has content and does not mix products and services in one
// quotation. A failed check returns before the base class saves, leaving the record open for
// correction.
void TfrmCO_Cotacao_Item::btnconfirmarClick()
{
    if (!cdsCO_Cotacao_Item.active() || !Gravar_Controle_Atual())
        return;
    // Skipped for 0, so that a service item keeps a null product, which is what the kind check
    // below goes by.
    if (ID_Produto > 0)
        Campo("ID_Produto")->setAsInteger(ID_Produto);
    const bool comProduto = !Campo("ID_Produto")->isNull();
    // The row being inserted is not counted. For the first item this gives 1 - 1 = 0, the kind
    // check is skipped and either kind is accepted; later items must then match it.
    const int outros = cdsCO_Cotacao_Item.recordCount() - (cdsCO_Cotacao_Item.state() == vx::DataSetState::Insert ? 1 : 0);
    if (outros > 0) {
        const bool produtos = Verificar_Cotacao_Possui_Itens_Produto(ID_Cotacao);
        if (produtos && !comProduto) {
            vx::information(QStringLiteral("Já existe um item de produto cadastrado na cotação! Impossível incluir um itens de serviço!"));
            return;
        }
        if (!produtos && comProduto) {
            vx::information(QStringLiteral("Já existe um item de serviço cadastrado na cotação! Impossível incluir um itens de produto!"));
            return;
        }
    }
    // A description made only of blanks counts as empty because it is trimmed first.
    if (!comProduto && Campo("Descricao_Cotacao_Item")->asString().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Deve ser informado o produto ou a descrição do serviço a ser cotado!"));
        return;
    }
    // Read before the save, so that the command below does not depend on which row is current
    // afterwards.
    const qint64 item = Campo("ID_Cotacao_Item")->asInteger();
    TfrmPadraoCadastro::btnconfirmarClick();
    // Still editing means that the save did not go through. Solicitacao_Incluir stays set, so a
    // later successful attempt still sends the command.
    if (Editando())
        return;
    if (Solicitacao_Incluir) {
        // Cleared before sending, so the command goes out once per insertion. The item is already
        // saved by then, and a refusal is shown without taking the item back.
        Solicitacao_Incluir = false;
        const Resposta_Comando r = Executar_Comando(
            Enviar_Comando_SCO, QStringLiteral("<inserir_cotacao_item_terceiro>") + Elemento_Comando("id_empresa", frmMain->Empresa_Atual)
                                    + Elemento_Comando("id_cotacao", ID_Cotacao) + Elemento_Comando("id_cotacao_item", item)
                                    + QStringLiteral("</inserir_cotacao_item_terceiro>"));
        if (!r.Aceito())
            vx::information(r.Recusa);
    }
    btnProcura_Produto->setEnabled(false);
    // Reads everything again from the saved record, including ID_Produto and the state of the
    // buttons.
    Mostrar_Item_Atual();
}

void TfrmCO_Cotacao_Item::btnCancelarClick()
{
    // The base class goes first, so that the refresh at the end reads the restored row and not the
    // abandoned values.
    TfrmPadraoCadastro::btnCancelarClick();
    btnProcura_Produto->setEnabled(false);
    Solicitacao_Incluir = false;
    Mostrar_Item_Atual();
}

void TfrmCO_Cotacao_Item::btnExcluirClick()
{
    if (ID_Status_Cotacao != kCIT_Nao_Finalizada) {
        vx::information(QStringLiteral("Cotação em Status que não permite exclusão de itens"));
        return;
    }
    if (!Tem_Item() || !vx::confirm(QStringLiteral("Deseja Excluir este Registro?")))
        return;
    // The deletion is left to a server command instead of the base class's own handling of the
    // button.
    const Resposta_Comando r = Executar_Comando(
        Enviar_Comando_SCO, QStringLiteral("<excluir_cotacao_item_terceiro>") + Elemento_Comando("id_cotacao", ID_Cotacao)
                                + Elemento_Comando("id_cotacao_item", Campo("ID_Cotacao_Item")->asInteger())
                                + Elemento_Comando("id_empresa", frmMain->Empresa_Atual) + QStringLiteral("</excluir_cotacao_item_terceiro>"));
    if (!r.Aceito())
        vx::information(r.Recusa);
    // Keeps the reload from searching for the deleted item. The list is read again after a refusal
    // too, so it shows what the server actually holds.
    ID_Cotacao_Item = 0;
    Abrir_Itens();
}

void TfrmCO_Cotacao_Item::btnCancelar_ItemClick()
{
    if (ID_Status_Cotacao != kCIT_Nao_Finalizada) {
        vx::information(QStringLiteral("Cotação em status que não permite o cancelamento de itens"));
        return;
    }
    if (Campo("ID_Status_Cotacao_Item")->asInteger() == kCIT_Item_Cancelado) {
        vx::information(QStringLiteral("Impossível cancelar um item já cancelado"));
        return;
    }
    const qint64 item = Campo("ID_Cotacao_Item")->asInteger();
    if (vx::confirm(QStringLiteral("Confirma o Cancelamento do Item?"))) {
        QDomDocument comando;
        Criar_Raiz_XML(comando, QStringLiteral("cancelar_co_cotacao_item"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_cotacao"), QString::number(ID_Cotacao));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_cotacao_item"), QString::number(item));
        const Resposta_Comando r = Executar_Comando(Enviar_Comando_SCO, comando);
        if (!r.Aceito())
            vx::information(r.Recusa);
    }
    // Makes the reload return to the same item with its current status. This also happens when the
    // user declines or the server refuses.
    ID_Cotacao_Item = int(item);
    Abrir_Itens();
}

void TfrmCO_Cotacao_Item::btnAtivar_ItemClick()
{
    // These two statuses block activation; the others allow it, unlike the change button, which
    // requires status 1.
    if (ID_Status_Cotacao == 5 || ID_Status_Cotacao == 6) {
        vx::information(QStringLiteral("Cotação em Status que não permite ativação de itens"));
        return;
    }
    if (!Tem_Item())
        return;
    // The base version is called because this class's own btnAlterarClick would refuse a quotation
    // in any status other than 1.
    TfrmPadraoCadastro::btnAlterarClick();
    Campo("ID_Status_Cotacao_Item")->setAsInteger(kCIT_Item_Ativo);
    // Saves by the normal confirmation, so the checks on content and kind apply to an activation
    // too. Solicitacao_Incluir is not set on this path, so no supplier command follows.
    btnconfirmarClick();
}

// Enters the window in the registry under its class name, the key by which it is asked for.
void registerWindows_UfrmCO_Cotacao_Item()
{
    vx::registerWindow<TfrmCO_Cotacao_Item>(QStringLiteral("TfrmCO_Cotacao_Item"));
}
