/*
 * Edits the items of one purchase contract, one at a time, in a window opened for that contract.
 * FormShow takes the contract, its status and its supplier from the opener, then loads the items;
 * moving to another item refreshes the unbound name boxes and the rates. An item carries either a
 * product or an expense account, plus a cost centre, and choosing a product fetches its tax rates
 * from the server. The contract's status decides what may be added, changed or deleted, and saving
 * an item of an active contract sends the contract back for approval. Permissao_Corrigir_Item
 * narrows editing to expense and cost centre.
 */
#include "client/purchasing/UfrmCO_Contrato_Item.h"
#include "client/purchasing/UfrmCO_Contrato_Item_Historico.h"

#include "client/purchasing/Controles_Compras.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>

namespace {

namespace SC = vx::domain::Status_Contrato_Compra;

// The origin of purchase whose items have their ICMS rate typed.
constexpr int kCTI_Origem_Aliquota_Digitada = 6;

// Builds the name box and its search button in the same row. The box is returned and the button
// comes back through the reference, so one call fills both members. These boxes are not bound to a
// field: whoever changes the ID must also write the text.
QLineEdit *ctiCaixa(vx::FormBuilder &linha, const QString &rotulo, const QString &nome, QToolButton *&botao, const QString &botaoNome,
                    const QString &dica)
{
    QLineEdit *e = Caixa_de_Nome(linha, rotulo, nome, 320);
    botao = Botao_de_Procura(linha, botaoNome, dica);
    return e;
}

} // namespace

TfrmCO_Contrato_Item::TfrmCO_Contrato_Item(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCO_Contrato_Item"));
    setWindowTitle(QStringLiteral("Cadastro de Itens de Contrato"));
    using FT = vx::FieldType;
    auto form = Formulario(cdsCO_Contrato_Item);
    form.field({"ID_Contrato", "Contrato", FT::Integer, 0, vx::Hidden});
    auto *item = form.field({"ID_Contrato_Item", "Item", FT::Integer});
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Produto", "Produto", FT::Integer, 0, vx::Hidden});
    auto *descricao = form.field({"Descricao_Contrato_Item", "Descrição Item", FT::String});
    auto *preco = form.field({"Preco_Unitario_Contrato_Item", "Preço Unitário", FT::BCD});
    auto *icms = form.field({"Aliquota_ICMS_Contrato_Item", "ICMS", FT::BCD});
    auto *reducao = form.field({"Reducao_ICMS_Contrato_Item", "Red. ICMS", FT::BCD});
    auto *ipi = form.field({"Aliquota_IPI_Contrato_Item", "IPI", FT::BCD});
    // Two decimals for the price and the three rates alike, so 7.5 reads as 7.50.
    for (vx::Field *f : {preco, icms, reducao, ipi})
        f->setDisplayFormat(QStringLiteral("##0.00"));
    form.field({"Data_Modif_Contrato_Item", "Data Modificação", FT::DateTime, 0, vx::Hidden});
    form.field({"ID_Resp_Modif_Contrato_Item", "Responsável Modificação", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Despesa", "Despesa", FT::Integer, 0, vx::Hidden});
    // The cost centre is required on every item. The expense carries no such flag here, because it
    // is required only when there is no product, which btnconfirmarClick decides at each save.
    form.field({"ID_Centro_Custo", "Centro de Custo", FT::Integer, 0, vx::Hidden | vx::Required});

    auto l1 = form.row();
    auto *dbedItem = l1.edit(item, QStringLiteral("dbedtID_Contrato_Item"));
    dbedItem->setFixedWidth(60);
    dbedItem->setReadOnly(true); // numbered by the window
    l1.stretch();

    auto l2 = form.row();
    edtProduto = ctiCaixa(l2.layout(), QStringLiteral("Produto"), QStringLiteral("edtProduto"), btnProcura_Produto,
                          QStringLiteral("btnProcura_Produto"), QStringLiteral("Procurar Produto"));
    l2.stretch();

    auto l3 = form.row();
    dbedtDescricao_Contrato_Item = l3.edit(descricao);
    dbedtDescricao_Contrato_Item->setMinimumWidth(420);
    dbcalcPreco_Unitario_Contrato_Item = l3.calc(preco);
    dbcalcPreco_Unitario_Contrato_Item->setFixedWidth(110);
    l3.stretch();

    auto grupo = form.group(QStringLiteral("gbAliquotas"), QStringLiteral("Alíquotas (%)"));
    // gbAliquotas is kept as a member because the handlers enable and show the rates as a group.
    // The cast is unchecked and relies on the group's layout having a QGroupBox as its container.
    gbAliquotas = static_cast<QGroupBox *>(grupo.layout().container());
    auto aliquotas = grupo.row();
    dbcalcAliquota_ICMS_Contrato_Item = aliquotas.calc(icms);
    dbcalcReducao_ICMS_Contrato_Item = aliquotas.calc(reducao);
    dbcalcAliquota_IPI_Contrato_Item = aliquotas.calc(ipi);
    for (vx::DBCalcEdit *e : {dbcalcAliquota_ICMS_Contrato_Item, dbcalcReducao_ICMS_Contrato_Item, dbcalcAliquota_IPI_Contrato_Item})
        e->setFixedWidth(80);
    aliquotas.stretch();

    auto l4 = form.row();
    edtDespesa = ctiCaixa(l4.layout(), QStringLiteral("Despesa"), QStringLiteral("edtDespesa"), btnProcura_Despesa, QStringLiteral("btnProcura_Despesa"),
                          QStringLiteral("Procurar Conta de Despesa"));
    l4.stretch();
    auto l5 = form.row();
    edtDescricao_CC = ctiCaixa(l5.layout(), QStringLiteral("Centro de Custo"), QStringLiteral("edtDescricao_CC"), btnProcura_Centro_Custo,
                               QStringLiteral("btnProcura_Centro_Custo"), QStringLiteral("Procurar Centro de Custo"));
    l5.stretch();
    btnHistorico = l5.layout().button(QStringLiteral("btnHistorico"), QStringLiteral("Histórico"), [this] { btnHistoricoClick(); });

    vx::onClick(btnProcura_Produto, [this] { btnProcura_ProdutoClick(); });
    vx::onClick(btnProcura_Despesa, [this] { btnProcura_DespesaClick(); });
    vx::onClick(btnProcura_Centro_Custo, [this] { btnProcura_Centro_CustoClick(); });
    // Set once the name boxes and rate controls exist, because the handler writes to them.
    cdsCO_Contrato_Item.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Item_Atual(); };
    Atalhos_Somente_Habilitados = true;
    // Read once, when the window is built, and before the dataset opens, since Mostrar_Item_Atual
    // depends on it. A change of the user's permission shows only in a new window.
    Permissao_Corrigir_Item = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Alterar_Despesa_ou_Centro_Custo, false);
    // Opens with a query for contract 0, because the real contract number is known only in
    // FormShow, which replaces the query.
    Abrir_Cadastro(QStringLiteral("SCO"), QStringLiteral("dspCO_Contrato_Item"),
                   QStringLiteral("Select *  From CO_Contrato_Item  Where ID_Contrato = 0"));
    Desabilitar_Campos();
}

vx::Field *TfrmCO_Contrato_Item::Campo(const char *Nome) const
{
    return cdsCO_Contrato_Item.fieldByName(QString::fromLatin1(Nome));
}

// Reads an ID column as a plain number, with 0 standing for null, a closed dataset or no item at
// all. An empty dataset counts as having no item only in Browse: during an insert the record being
// typed is read, even when it is the contract's first.
int TfrmCO_Contrato_Item::Inteiro(const char *Nome) const
{
    if (!cdsCO_Contrato_Item.active() || (cdsCO_Contrato_Item.isEmpty() && cdsCO_Contrato_Item.state() == vx::DataSetState::Browse))
        return 0;
    const vx::Field *f = Campo(Nome);
    return f->isNull() ? 0 : int(f->asInteger());
}

void TfrmCO_Contrato_Item::FormShow()
{
    // The opener hands its values over as properties of the window, under these names. One that
    // was not given leaves its member unchanged.
    for (const auto &[nome, campo] : {std::pair{"ID_Contrato", &ID_Contrato}, std::pair{"ID_Contrato_Item", &ID_Contrato_Item},
                                      std::pair{"ID_Status_Contrato", &ID_Status_Contrato}, std::pair{"ID_Fornecedor", &ID_Fornecedor}})
        if (const QVariant v = vx::takeProperty(this, nome); v.isValid())
            *campo = v.toInt();
    TfrmPadraoCadastro::FormShow();
    Inclusao_Contrato = false;
    // Built only after the properties are read, because the contract number goes into the text.
    Sentenca_SQL_Padrao = QStringLiteral("Select *  From CO_Contrato_Item  Where ID_Contrato = ") + vx::sqlNumber(ID_Contrato)
                          + QStringLiteral("  Order By ID_Contrato_Item");
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    {
        // Reopening and locating can each fire afterScroll. The flag silences Mostrar_Item_Atual
        // meanwhile, so the descriptions are not queried for rows that are only passed over; it is
        // restored at the end of this block.
        QScopedValueRollback<bool> mostrando(Mostrando_, true);
        Reabrir_Tabela(cdsCO_Contrato_Item, Sentenca_SQL_Padrao);
        // An ID_Contrato_Item above 0 means the window was opened for a given item; otherwise the
        // cursor stays where the reopening left it.
        if (ID_Contrato_Item > 0)
            cdsCO_Contrato_Item.locate(QStringLiteral("ID_Contrato_Item"), vx::Value(qint64(ID_Contrato_Item)));
    }
    // Must stay outside the block above: while Mostrando_ is set this call returns without doing
    // anything.
    Mostrar_Item_Atual();
}

// ---- Showing an item ----

void TfrmCO_Contrato_Item::Mostrar_Item_Atual()
{
    // Set by FormShow while it loads the items; it then makes the call itself.
    if (Mostrando_)
        return;
    Carregar_Descricoes();
    // Under the correction permission the rates keep their visibility, as that mode does not edit
    // them.
    if (!Permissao_Corrigir_Item)
        Exibir_Aliquotas();
    // With no item or no cost centre this is 0, and the box is emptied instead of keeping the
    // previous item's text.
    const int cc = Inteiro("ID_Centro_Custo");
    edtDescricao_CC->setText(cc > 0 ? Retornar_Descricao_Centro_Custo(cc) : QString());
}

// Fetches both names in one trip to the server. Each is a subselect of its own, so an item with
// product 15 and no expense still returns a row, with the second column empty.
void TfrmCO_Contrato_Item::Carregar_Descricoes()
{
    edtProduto->clear();
    edtDespesa->clear();
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SCO(
        QStringLiteral("Select (Select P.Descricao_Produto From CE_Produto P Where P.ID_Produto = %1),"
                       " (Select D.Descricao_Despesa From PG_Despesa D Where D.ID_Despesa = %2)")
            .arg(vx::sqlNumber(Inteiro("ID_Produto")), vx::sqlNumber(Inteiro("ID_Despesa"))));
    // The boxes were cleared first, so an answer without both columns leaves them blank rather
    // than showing another item's names.
    if (linha.size() < 2)
        return;
    edtProduto->setText(linha[0].trimmed());
    edtDespesa->setText(linha[1].trimmed());
}

void TfrmCO_Contrato_Item::Exibir_Aliquotas()
{
    gbAliquotas->setVisible(true);
    // An insert counts as an item even when the contract has none saved yet.
    const bool itens = cdsCO_Contrato_Item.active() && (!cdsCO_Contrato_Item.isEmpty() || cdsCO_Contrato_Item.state() == vx::DataSetState::Insert);
    if (!itens)
        return;
    // Rates belong to products: an item made for an expense account hides the three boxes. Their
    // captions are separate labels and have to be hidden with them.
    const bool produto = Inteiro("ID_Produto") > 0;
    for (vx::DBCalcEdit *e : {dbcalcAliquota_ICMS_Contrato_Item, dbcalcReducao_ICMS_Contrato_Item, dbcalcAliquota_IPI_Contrato_Item}) {
        e->setVisible(produto);
        if (QLabel *rotulo = vx::captionLabel(e))
            rotulo->setVisible(produto);
    }
}

// ---- Editing ----

bool TfrmCO_Contrato_Item::Item_Possui_Recebimento()
{
    // Counts the receipt lines made from this item, but only those whose receipt is in status 2; a
    // receipt in another status does not lock the item. An answer that is not a number counts as
    // 0.
    return vx::strToIntDef(Select_Generico_Valor_SCO(
                               QStringLiteral("Select Count(*)  From CO_Contrato_Item_Recebimento C, CO_Recebimento_Item RI, CO_Recebimento R"
                                              "  Where C.ID_Contrato = %1    and C.ID_Contrato_Item = %2"
                                              "    and RI.ID_Contrato_Item_Receb = C.ID_Contrato_Item_Recebimento"
                                              "    and R.ID_Recebimento = RI.ID_Recebimento    and R.ID_Status_Recebimento = 2")
                                   .arg(vx::sqlNumber(ID_Contrato), vx::sqlNumber(Inteiro("ID_Contrato_Item"))))
                               .trimmed(),
                           0)
           > 0;
}

void TfrmCO_Contrato_Item::Habilitar_Aliquotas(bool ICMS, bool Reducao, bool IPI)
{
    dbcalcAliquota_ICMS_Contrato_Item->setEnabled(ICMS);
    dbcalcReducao_ICMS_Contrato_Item->setEnabled(Reducao);
    dbcalcAliquota_IPI_Contrato_Item->setEnabled(IPI);
}

// Opens the controls for the item being edited. It reads the dataset state to tell an insert from
// a change, so call it only after the base class has started the edit. The order matters: the
// rates are closed first, then the general rules apply, and origin 6 comes last because it
// overrides them.
void TfrmCO_Contrato_Item::Habilitar_Campos()
{
    // The rates are the server's, typed only under origin 6 (below).
    Habilitar_Aliquotas(false, false, false);
    if (cdsCO_Contrato_Item.state() == vx::DataSetState::Insert) {
        for (QWidget *w : std::initializer_list<QWidget *>{btnProcura_Produto, btnProcura_Centro_Custo, btnProcura_Despesa,
                                                           dbedtDescricao_Contrato_Item, dbcalcPreco_Unitario_Contrato_Item, gbAliquotas})
            w->setEnabled(true);
        // An item not yet saved has no history to show.
        btnHistorico->setEnabled(false);
    } else {
        // Once received, an item keeps its product, description, expense and cost centre; the
        // price alone stays open.
        const bool recebido = Item_Possui_Recebimento();
        for (QWidget *w : std::initializer_list<QWidget *>{btnProcura_Produto, dbedtDescricao_Contrato_Item, btnProcura_Centro_Custo,
                                                           btnProcura_Despesa, gbAliquotas})
            w->setEnabled(!recebido);
        dbcalcPreco_Unitario_Contrato_Item->setEnabled(true);
    }
    const int origem = int(vx::strToIntDef(
        Select_Generico_Valor_SCO(QStringLiteral("Select ID_Origem_Compra  From CO_Contrato  Where ID_Contrato = ") + vx::sqlNumber(ID_Contrato))
            .trimmed(),
        0));
    // The group is enabled again because a received item has just disabled it, and Qt keeps
    // children disabled while their parent is. Only the ICMS rate opens; the reduction and the IPI
    // stay closed.
    if (origem == kCTI_Origem_Aliquota_Digitada) {
        dbcalcPreco_Unitario_Contrato_Item->setEnabled(true);
        gbAliquotas->setEnabled(true);
        Habilitar_Aliquotas(true, false, false);
    }
}

// The resting state between edits. Only the searches and the three rates are closed; the
// description, price and rate group are enabled again, which undoes what btnAlterarClick turned
// off in correction mode.
void TfrmCO_Contrato_Item::Desabilitar_Campos()
{
    for (QWidget *w : std::initializer_list<QWidget *>{btnProcura_Produto, btnProcura_Centro_Custo, btnProcura_Despesa})
        w->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{dbedtDescricao_Contrato_Item, dbcalcPreco_Unitario_Contrato_Item, gbAliquotas})
        w->setEnabled(true);
    Habilitar_Aliquotas(false, false, false);
    btnHistorico->setEnabled(true);
}

// Records who changed the item and when. It writes to fields, so the dataset must already be in
// insert or edit. The date carries no time: a change at 15:30 is stored as 00:00 of that day. The
// contract's own record is updated by a separate command, sent now and not with the item's save.
void TfrmCO_Contrato_Item::Registrar_Modificacao()
{
    Campo("Data_Modif_Contrato_Item")->setAsDateTime(QDateTime(vx::today(), QTime(0, 0)));
    Campo("ID_Resp_Modif_Contrato_Item")->setAsInteger(frmMain->Entidade_Atual);
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("atualizar_responsavel_modificacao_contrato"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_contrato"), QString::number(ID_Contrato));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_modificacao_contrato"), QString::number(frmMain->Entidade_Atual));
    const Resposta_Comando r = Executar_Comando(Enviar_Comando_SCO, comando);
    if (!r.Aceito())
        vx::information(r.Recusa);
}

// Numbers run within the contract, from the highest one in the table: items 1, 2 and 5 give 6, as
// gaps are not filled, and a contract without items gives 1.
int TfrmCO_Contrato_Item::Gerar_Numero_Item()
{
    return int(vx::strToIntDef(Select_Generico_Valor_SCO(QStringLiteral("Select IsNull(Max(ID_Contrato_Item), 0)  From CO_Contrato_Item"
                                                                        "  Where ID_Contrato = ")
                                                         + vx::sqlNumber(ID_Contrato))
                                   .trimmed(),
                               0))
           + 1;
}

void TfrmCO_Contrato_Item::btnIncluirClick()
{
    // Only contracts not finalised or active take new items, and an active one only after the user
    // accepts that it must be approved again.
    if (ID_Status_Contrato != SC::Nao_Finalizado && ID_Status_Contrato != SC::Ativo) {
        vx::information(QStringLiteral("Contrato está em Status que impossibilita inclusão de itens!"));
        return;
    }
    if (ID_Status_Contrato == SC::Ativo
        && !vx::confirm(QStringLiteral("Na inclusão de itens de contratos ativos será necessária nova Aprovação do Contrato, Confirma?")))
        return;
    TfrmPadraoCadastro::btnIncluirClick();
    // The base class may not have started the insert; without this test the assignments below
    // would write to a record that is not being edited.
    if (cdsCO_Contrato_Item.state() != vx::DataSetState::Insert)
        return;
    Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
    Campo("ID_Contrato")->setAsInteger(ID_Contrato);
    Campo("ID_Contrato_Item")->setAsInteger(Gerar_Numero_Item());
    Inclusao_Contrato = true;
    Habilitar_Campos();
    Registrar_Modificacao();
    // The unbound boxes still show the item that was current before the insert.
    edtProduto->clear();
    edtDespesa->clear();
    edtDescricao_CC->clear();
    gbAliquotas->setVisible(true);
}

void TfrmCO_Contrato_Item::btnAlterarClick()
{
    if (Permissao_Corrigir_Item) {
        // Only the cost centre and the expense, in any status.
        for (QWidget *w : std::initializer_list<QWidget *>{btnProcura_Produto, dbedtDescricao_Contrato_Item, btnHistorico, gbAliquotas,
                                                           dbcalcPreco_Unitario_Contrato_Item})
            w->setEnabled(false);
        // This mode returns before the status check and the question about a new approval, so
        // neither applies to it.
        btnProcura_Centro_Custo->setEnabled(true);
        btnProcura_Despesa->setEnabled(true);
        TfrmPadraoCadastro::btnAlterarClick();
        return;
    }
    if (ID_Status_Contrato != SC::Nao_Finalizado && ID_Status_Contrato != SC::Ativo) {
        vx::information(QStringLiteral("Contrato está em Status que Impossibilita a Alteração de Itens!"));
        return;
    }
    if (ID_Status_Contrato == SC::Ativo
        && !vx::confirm(QStringLiteral("Na alteração de itens de Contratos Ativos, o mesmo terá seu Status alterado para Não Finalizado \r"
                                       " e será necessária uma nova Aprovação do Contrato, Confirma?")))
        return;
    if (!cdsCO_Contrato_Item.active() || cdsCO_Contrato_Item.isEmpty()) {
        vx::information(QStringLiteral("Não existe registro para ser Alterado!"));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    // As in btnIncluirClick, the controls open and the change is recorded only if the edit really
    // began.
    if (cdsCO_Contrato_Item.state() != vx::DataSetState::Edit)
        return;
    Habilitar_Campos();
    Registrar_Modificacao();
}

void TfrmCO_Contrato_Item::btnconfirmarClick()
{
    if (!Editando() || !Gravar_Controle_Atual())
        return;
    Inclusao_Contrato = false;
    // Returning here also skips the command that reopens an active contract: correcting an expense
    // or cost centre does not call for a new approval.
    if (Permissao_Corrigir_Item) {
        TfrmPadraoCadastro::btnconfirmarClick();
        if (cdsCO_Contrato_Item.state() == vx::DataSetState::Browse)
            Desabilitar_Campos();
        return;
    }
    // The expense becomes required only for an item without a product, so the base class refuses
    // an item that has neither. The flag stays on the field between items and is therefore set
    // again at each save.
    const bool sem_produto = Campo("ID_Produto")->isNull();
    Campo("ID_Despesa")->setRequired(sem_produto);
    TfrmPadraoCadastro::btnconfirmarClick();
    // Back in Browse means the record was saved; any other state means the save was stopped and
    // the user is still editing.
    const bool salvo = cdsCO_Contrato_Item.state() == vx::DataSetState::Browse;
    // Explains the refusal only when both product and expense are missing.
    if (!salvo && Campo("ID_Produto")->isNull() && Inteiro("ID_Despesa") <= 0) {
        vx::information(QStringLiteral("Obrigatório preencher o Produto ou a Despesa"));
        return;
    }
    if (!salvo)
        return;
    // Only a saved item sends an active contract back to not finalised.
    if (Retornar_Status_Contrato(ID_Contrato) == SC::Ativo) {
        // The item is already saved at this point, so a refusal of this command is shown but does
        // not undo it.
        QDomDocument comando;
        Criar_Raiz_XML(comando, QStringLiteral("alterar_contrato_para_nao_finalizado"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_contrato"), QString::number(ID_Contrato));
        const Resposta_Comando r = Executar_Comando(Enviar_Comando_SCO, comando);
        if (!r.Aceito())
            vx::information(r.Recusa);
    }
    Desabilitar_Campos();
    Mostrar_Item_Atual();
}

void TfrmCO_Contrato_Item::btnCancelarClick()
{
    // The base class goes first, so that the refresh below reads the restored item and replaces
    // names written by a search during the cancelled edit.
    TfrmPadraoCadastro::btnCancelarClick();
    Inclusao_Contrato = false;
    Desabilitar_Campos();
    Mostrar_Item_Atual();
}

void TfrmCO_Contrato_Item::btnExcluirClick()
{
    // Stricter than adding or changing: an active contract does not allow deletion, not even after
    // a question.
    if (ID_Status_Contrato != SC::Nao_Finalizado) {
        vx::information(QStringLiteral("Contrato está em status que impossibilita a exclusão de itens!"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    // Shows the item that is now current, or blanks when the last one was deleted.
    Mostrar_Item_Atual();
}

// ---- Searches ----

void TfrmCO_Contrato_Item::btnProcura_ProdutoClick()
{
    if (!Editando())
        return;
    // An expense already chosen blocks the product, and btnProcura_DespesaClick has the opposite
    // check, so the searches cannot give an item both.
    if (Inteiro("ID_Despesa") > 0) {
        vx::information(QStringLiteral("Impossível selecionar um produto quando especificada uma Conta de Despesa!"));
        return;
    }
    const qint64 produto = Procurar_Produto_Improdutivo(this);
    if (produto <= 0)
        return;
    const QString descricao =
        Select_Generico_Valor_SCO(QStringLiteral("Select Descricao_Produto  From CE_Produto  Where ID_Produto = ") + vx::sqlNumber(produto));
    // Set before Carregar_Aliquotas and Exibir_Aliquotas, which both read the product from this
    // field.
    Campo("ID_Produto")->setAsInteger(produto);
    edtProduto->setText(descricao);
    // Replaces the item's description with the product's, cut to the column's size: with a size of
    // 50, a name of 80 characters keeps its first 50. A size of 0 means no limit is known and the
    // whole text is used.
    Campo("Descricao_Contrato_Item")->setAsString(descricao.left(Campo("Descricao_Contrato_Item")->size() > 0
                                                                     ? Campo("Descricao_Contrato_Item")->size()
                                                                     : descricao.size()));
    Campo("ID_Despesa")->clear();
    edtDespesa->clear();
    Carregar_Aliquotas();
    Exibir_Aliquotas();
}

void TfrmCO_Contrato_Item::btnProcura_DespesaClick()
{
    if (!Editando())
        return;
    if (Inteiro("ID_Produto") > 0) {
        vx::information(QStringLiteral("Impossível Selecionar Conta de Despesa, quando o Item não for um Serviço!"));
        return;
    }
    const TEscolha_Compras despesa = Procurar_Despesa_Compras(this);
    if (despesa.ID < 1) {
        edtDespesa->clear();
        return;
    }
    Campo("ID_Despesa")->setAsInteger(despesa.ID);
    edtDespesa->setText(despesa.Descricao);
}

void TfrmCO_Contrato_Item::btnProcura_Centro_CustoClick()
{
    if (!Editando())
        return;
    const TEscolha_Compras cc = Procurar_Centro_Custo_Compras(this);
    // Closing the search without a choice keeps the cost centre the item has.
    if (cc.ID <= 0)
        return;
    Campo("ID_Centro_Custo")->setAsInteger(cc.ID);
    edtDescricao_CC->setText(cc.Descricao);
}

// Asks the server for the rates of the current product, with the supplier as origin and the
// company as destination, and writes them into the item being edited. When the server refuses, the
// reason is shown and the item keeps the rates it had.
void TfrmCO_Contrato_Item::Carregar_Aliquotas()
{
    const int produto = Inteiro("ID_Produto");
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_aliquotas"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_produto"), QString::number(produto));
    Adicionar_Elemento_XML(comando, QStringLiteral("terceiro_origem"), QString::number(ID_Fornecedor));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entrada_saida"),
                           QString::number(Retornar_ID_Entrada_Saida_CFOP(produto > 0 ? QStringLiteral("556") : QStringLiteral("000"),
                                                                          QStringLiteral("E"), frmMain->Empresa_Atual)));
    // The company's own record among the third parties, as every caller of the rates names it.
    Adicionar_Elemento_XML(comando, QStringLiteral("terceiro_destino"), QString::number(Retornar_Terceiro_Empresa_Atual()));
    const Resposta_Comando r = Executar_Comando(Enviar_Comando_Geral, comando);
    if (!r.Aceito()) {
        vx::information(r.Recusa);
        return;
    }
    const QDomElement raiz = r.Xml.documentElement();
    for (const auto &[elemento, campo] : {std::pair{"aliquota_icms", "Aliquota_ICMS_Contrato_Item"},
                                          std::pair{"aliquota_ipi", "Aliquota_IPI_Contrato_Item"},
                                          std::pair{"perc_reducao_icms", "Reducao_ICMS_Contrato_Item"}}) {
        const QString texto = raiz.firstChildElement(QLatin1String(elemento)).text().trimmed();
        // A rate missing from the answer leaves its field untouched instead of turning it into
        // zero.
        if (!texto.isEmpty())
            Campo(campo)->setAsDecimal(vx::strToDecimalDef(texto));
    }
}

// ---- History ----

void TfrmCO_Contrato_Item::btnHistoricoClick()
{
    if (!cdsCO_Contrato_Item.active() || cdsCO_Contrato_Item.isEmpty())
        return;
    TfrmCO_Contrato_Item_Historico historico(this);
    // The contract and item numbers are set before Montar_Arvore runs, and Registros_Retornados is
    // read only after it. Without records the user gets a message and the window is not shown.
    historico.ID_Contrato_Historico = ID_Contrato;
    historico.ID_Contrato_Item_Historico = Inteiro("ID_Contrato_Item");
    // A product item is titled with the product's name, an expense item with its own description.
    historico.lbItem_Contrato->setText(Inteiro("ID_Produto") > 0 ? edtProduto->text() : Campo("Descricao_Contrato_Item")->asString());
    historico.Montar_Arvore();
    if (historico.Registros_Retornados)
        vx::showModal(historico);
    else
        vx::information(QStringLiteral("Não Existem Alterações Registradas para este Item de Contrato!"));
}

void registerWindows_UfrmCO_Contrato_Item()
{
    // Makes the window available under this name to code that opens windows by name, which passes
    // the contract in the properties read by FormShow.
    vx::registerWindow<TfrmCO_Contrato_Item>(QStringLiteral("TfrmCO_Contrato_Item"));
}
