// The item window's box "Comprimentos": the lengths ordered on the current delivery date, each
// with its quantity of pieces, unit and the customer's material code; kept by the order's
// issuer, or on approved orders by a user with the right to change them (behaviour 53).

#include "client/sales/UfrmVD_Pedido_Venda_Item.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QMenu>
#include <QToolButton>

namespace {

const QString kComprimentoFalhaEnvio = QStringLiteral("Impossível efetuar alterações");

} // namespace

// Builds the whole box in one pass: field handlers, grid columns, toolbar, pop-up menu, then the
// browsing state. The button and menu pointers it sets are used without a test by
// Habilitar_Edicao_Comprimentos, so that method must not run before they exist.
void TfrmVD_Pedido_Venda_Item::Criar_Quadro_Comprimentos()
{
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Comprimento;
    // The thousands key of the keypad types the decimal separator.
    for (const char *nome : {"Comprimento_Pedido_Item", "Qtde_Pedido_Item_Compr"})
        ds.fieldByName(QString::fromLatin1(nome))->onSetText = [](vx::Field &f, const QString &texto) {
            // Typing 2.5 stores the text 2,5. Each dot is replaced, so a dot cannot group
            // thousands in these two fields.
            f.setAsString(QString(texto).replace(QLatin1Char('.'), QLatin1Char(',')));
        };
    // A new length takes its key from what the window shows: the order, the current item and the
    // delivery date under the cursor of the other box. Those are the same three values
    // Reabrir_Comprimentos filters by, so the row is found again after it is saved.
    ds.onNewRecord = [this](vx::ClientDataSet &d) {
        const auto campo = [&d](const char *nome) { return d.fieldByName(QString::fromLatin1(nome)); };
        campo("ID_Pedido_Venda")->setAsInteger(ID_Pedido_Venda);
        campo("ID_Pedido_Venda_Item")->setAsInteger(Inteiro_do_Campo("ID_Pedido_Venda_Item"));
        const QDate data = Data_da_Entrega_Atual();
        // Without a current delivery date the field stays unset rather than receiving an invalid
        // date.
        if (data.isValid())
            campo("Data_Entrega_Item_PV")->setAsDate(data);
        campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
        campo("Qtde_Atendida_Item_Compr")->setAsDecimal(vx::Decimal());
        campo("Codigo_Unidade")->setAsString(QStringLiteral("PCS"));
    };
    // The button is created further down, so a scroll that comes before that must find the null
    // pointer and do nothing. The condition is the one Habilitar_Edicao_Comprimentos and
    // Reabrir_Comprimentos use; change the three together.
    ds.afterScroll = [this](vx::ClientDataSet &d) {
        if (btnExcluir_Comprimento)
            btnExcluir_Comprimento->setEnabled(!Editando_Comprimentos_ && d.active() && !d.isEmpty());
    };

    dbgrComprimentos->setColumns({{QStringLiteral("Comprimento_Pedido_Item")},
                                  {QStringLiteral("Qtde_Pedido_Item_Compr")},
                                  {QStringLiteral("Codigo_Unidade"), {}, 0, true, {}, {}, true},
                                  {QStringLiteral("Cod_Mat_Clien_Ped_Item_Compr")},
                                  {QStringLiteral("Qtde_Atendida_Item_Compr"), {}, 0, true, {}, {}, true}});
    dbgrComprimentos->onTitleClick = [](vx::Field *f) { vx::DBGrid::sortByField(f); };

    // The cast is unchecked: the group box must have a box layout, set before this method runs.
    auto *caixa = static_cast<QBoxLayout *>(gbComprimentos->layout());
    vx::FormBuilder quadro(gbComprimentos);
    vx::ToolBarBuilder barra = quadro.toolBar(QStringLiteral("tbComprimentos"));
    tbComprimentos = barra.widget();
    // Taking the toolbar out of the layout does not delete it; putting it back at index 0 places
    // it above the grid.
    caixa->removeWidget(tbComprimentos);
    caixa->insertWidget(0, tbComprimentos);
    btnExcluir_Comprimento = barra.button(QStringLiteral("btnExcluir_Comprimento"), QStringLiteral("excluir"), QStringLiteral("Excluir"),
                                          [this] { btnExcluir_ComprimentoClick(); });
    btnAlterar_Comprimento = barra.button(QStringLiteral("btnAlterar_Comprimento"), QStringLiteral("alterar"), QStringLiteral("Alterar"),
                                          [this] { btnAlterar_ComprimentoClick(); });
    btnConfirmar_Comprimento = barra.button(QStringLiteral("btnConfirmar_Comprimento"), QStringLiteral("confirmar"),
                                            QStringLiteral("Confirmar"), [this] { btnConfirmar_ComprimentoClick(); });
    btnCancelar_Comprimento = barra.button(QStringLiteral("btnCancelar_Comprimento"), QStringLiteral("cancelar"), QStringLiteral("Cancelar"),
                                           [this] { btnCancelar_ComprimentoClick(); });

    // The window is the menu's parent and so destroys it; no delete is needed here.
    pmComprimentos = vx::named(new QMenu(this), QStringLiteral("pmComprimentos"));
    mniEliminar_Comprimento = pmComprimentos->addAction(QStringLiteral("Eliminar Comprimento"));
    mniEliminar_Comprimento->setObjectName(QStringLiteral("mniEliminar_Comprimento"));
    QObject::connect(mniEliminar_Comprimento, &QAction::triggered, this,
                     [this] { vx::guarded([this] { mniEliminar_ComprimentoClick(); }); });
    dbgrComprimentos->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scrolling view Qt gives this point in viewport coordinates, so it is mapped from the
    // viewport. Mapping it from the grid itself would shift the menu by the height of the header.
    QObject::connect(dbgrComprimentos, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint &p) { pmComprimentos->popup(dbgrComprimentos->viewport()->mapToGlobal(p)); });
    // Comes last because it touches the buttons and the menu action created above.
    Habilitar_Edicao_Comprimentos(false);
}

// Switches the box between browsing and editing, and is the place where the flag
// Editando_Comprimentos_ changes. It neither posts nor drops data: callers settle the pending rows
// themselves before they leave the mode.
void TfrmVD_Pedido_Venda_Item::Habilitar_Edicao_Comprimentos(bool Editando)
{
    Editando_Comprimentos_ = Editando;
    dbgrComprimentos->setReadOnly(!Editando);
    // Browsing selects whole rows; editing selects single cells, so the user can see which value
    // is being typed.
    dbgrComprimentos->setSelectionBehavior(Editando ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    dsVD_Pedido_Item_Comprimento.setAutoEdit(Editando);
    const vx::ClientDataSet &ds = cdsVD_Pedido_Item_Comprimento;
    // The two ways to remove a row exclude each other. Excluir sends a deletion to the server at
    // once and belongs to browsing; the menu's Eliminar undoes a pending change and belongs to
    // editing.
    btnExcluir_Comprimento->setEnabled(!Editando && ds.active() && !ds.isEmpty());
    btnAlterar_Comprimento->setEnabled(!Editando);
    btnConfirmar_Comprimento->setEnabled(Editando);
    btnCancelar_Comprimento->setEnabled(Editando);
    mniEliminar_Comprimento->setEnabled(Editando);
    // The item and its dates stay where they are while the lengths are edited.
    Too_padrao->setEnabled(!Editando);
    DBGPadrao->setEnabled(!Editando);
    // The delivery box does the same to this one in its own mode, so the two cannot be edited
    // together. On leaving the mode it comes back only if the order has items.
    gbEntregas->setEnabled(!Editando && Existe_Pedido_com_Itens());
}

// Loads the lengths of the delivery date under the cursor. The scroll handler of the delivery
// dates calls it, so the box follows that grid; cancelling an edit calls it to read the saved rows
// again.
void TfrmVD_Pedido_Venda_Item::Reabrir_Comprimentos()
{
    if (!btnExcluir_Comprimento)
        return; // the box is not built yet
    const QDate data = Data_da_Entrega_Atual();
    // With no date or no item id above 0 there is no key to select by. An open dataset is emptied,
    // so lengths of the previous date do not stay on screen; a closed one is left closed.
    if (!data.isValid() || Inteiro_do_Campo("ID_Pedido_Venda_Item") <= 0) {
        if (cdsVD_Pedido_Item_Comprimento.active())
            cdsVD_Pedido_Item_Comprimento.emptyDataSet();
        btnExcluir_Comprimento->setEnabled(false);
        return;
    }
    Reabrir_Tabela(cdsVD_Pedido_Item_Comprimento,
                   QStringLiteral("Select *  From VD_Pedido_Item_Comprimento  Where ID_Pedido_Venda = %1    and ID_Pedido_Venda_Item = %2"
                                  "    and Data_Entrega_Item_PV = %3  Order By Comprimento_Pedido_Item")
                       .arg(vx::sqlNumber(ID_Pedido_Venda), vx::sqlNumber(Inteiro_do_Campo("ID_Pedido_Venda_Item")), vx::sqlDate(data)));
    btnExcluir_Comprimento->setEnabled(!Editando_Comprimentos_ && !cdsVD_Pedido_Item_Comprimento.isEmpty());
}

// Tells whether the item may have several lengths. It may not when its own Comprimento_PV is above
// 0, for example 6, or when it has no product; otherwise the product's subgroup must be 5 or 6. A
// null length counts as 0 and passes the first test. The method shows no message, so the caller
// must tell the user.
bool TfrmVD_Pedido_Venda_Item::Verificar_Permissao_Comprimentos()
{
    const vx::Decimal proprio = vx::strToDecimalDef(
        Select_Generico_Valor_SVD(
            QStringLiteral("Select IsNull(Comprimento_PV, 0)  From VD_Pedido_Item  Where ID_Pedido_Venda = %1    and ID_Pedido_Venda_Item = %2")
                .arg(vx::sqlNumber(ID_Pedido_Venda), vx::sqlNumber(Inteiro_do_Campo("ID_Pedido_Venda_Item"))))
            .trimmed());
    if (proprio > vx::Decimal())
        return false;
    const int produto = Inteiro_do_Campo("ID_Produto");
    if (produto <= 0)
        return false;
    const int subgrupo = Retornar_SubGrupo_Produto(produto);
    return subgrupo == 5 || subgrupo == 6;
}

// Enters the edit mode after a chain of refusals: no delivery date, something already in edit, the
// order's status, the item's status, the date's status. Nothing is changed until all of them pass,
// so each early return leaves the window as it was.
void TfrmVD_Pedido_Venda_Item::btnAlterar_ComprimentoClick()
{
    if (!cdsVD_Pedido_Item_Entrega.active() || cdsVD_Pedido_Item_Entrega.isEmpty())
        return;
    if (Editando() || Entregas_ou_Comprimentos_em_Edicao()) {
        vx::information(QStringLiteral("Um Comprimento somente pode ser modificado se não existir nada em edição!"));
        return;
    }
    bool outroStatus = false;
    // False means refused with the message already shown. True is not yet an acceptance: a status
    // such as 2 returns true with outroStatus set, and this box then refuses it below, while the
    // delivery box may let it through.
    if (!Verificar_Status_Alteracao_Entregas(Retornar_Status_do_PV(), outroStatus))
        return;
    if (outroStatus) {
        vx::information(QStringLiteral("Somente é permitida a alteração de Pedidos de Venda que estejam Não Finalizados ou Aprovados!"));
        return;
    }
    if (Retornar_Status_do_Item() != 1) {
        vx::information(QStringLiteral("Somente itens ativos de PV podem ser modificados!"));
        return;
    }
    if (Retornar_Status_da_Entrega() != 1) {
        vx::information(QStringLiteral("Somente Datas de Entrega ativas podem ser modificadas!"));
        return;
    }
    // The mode goes on first because the grid is read-only until then. An empty box starts with a
    // new row, whose keys onNewRecord fills in.
    Habilitar_Edicao_Comprimentos(true);
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Comprimento;
    if (ds.isEmpty())
        ds.append();
    else
        ds.edit();
    dbgrComprimentos->setFocus();
}

// Saves the box. A return before the end leaves the edit mode on and the posted rows pending, so
// the user can correct them and confirm again, or cancel.
void TfrmVD_Pedido_Venda_Item::btnConfirmar_ComprimentoClick()
{
    if (!Editando_Comprimentos_)
        return;
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Comprimento;
    // The row being typed must be posted first, so that the walk below checks it like the others.
    if (ds.isEditing())
        ds.post();
    // 1: every row complete, from the first one; the served quantity of a new row is 0.
    const auto vazio = [&ds](const char *nome) {
        const vx::Field *f = ds.fieldByName(QString::fromLatin1(nome));
        return f->isNull() || f->asString().trimmed().isEmpty();
    };
    // The walk stops at the first incomplete row, so one message appears however many rows lack
    // something. The cursor then goes back to the first row, in edit. The customer's material code
    // is not checked and may stay empty.
    for (ds.first(); !ds.eof(); ds.next()) {
        if (vazio("Comprimento_Pedido_Item") || vazio("Codigo_Unidade") || vazio("Qtde_Pedido_Item_Compr")) {
            vx::information(QStringLiteral("Todos os campos obrigatórios devem ser preenchidos."));
            ds.first();
            ds.edit();
            dbgrComprimentos->setFocus();
            return;
        }
        if (ds.fieldByName(QStringLiteral("Qtde_Atendida_Item_Compr"))->isNull()) {
            ds.edit();
            ds.fieldByName(QStringLiteral("Qtde_Atendida_Item_Compr"))->setAsDecimal(vx::Decimal());
            ds.post();
        }
    }
    ds.first();
    // Read once and used for both approval tests, so the two agree within one confirmation.
    const int status = Retornar_Status_do_PV();
    // 2: an approved order's change sends it back through approval.
    if (status == vx::domain::Status_Pedido_Venda::Aprovado)
        Definir_Reaprovacoes_Necessarias();
    // 3: lengths only for a product sold in several lengths.
    if (!Verificar_Permissao_Comprimentos()) {
        vx::information(QStringLiteral("Produto com Comprimento cadastrado ou Produto selecionado \rnão pode possuir Comprimentos diversos"));
        return;
    }
    // 4: an approved order's reason and change record go before the rows: the server writes
    // them together, or neither.
    if (status == vx::domain::Status_Pedido_Venda::Aprovado && (!Solicitar_Motivo_Alteracao_PV() || !Enviar_Alteracao_Pedido_Venda()))
        return;
    // The 0 means no failed row is tolerated. After a failure the rows stay pending and the mode
    // stays on.
    if (ds.applyUpdates(0) > 0) {
        vx::information(kComprimentoFalhaEnvio);
        return;
    }
    // The mode goes off before the reread, because the reread ends in Reabrir_Comprimentos, which
    // enables Excluir only when the flag is down. Passing the current date keeps the cursor on it.
    Habilitar_Edicao_Comprimentos(false);
    Reler_Entregas(Data_da_Entrega_Atual());
}

// Two steps undo the edit: cancel drops what is being typed in the current row, and cancelUpdates
// drops the rows already posted but not sent. The lengths are then read again from the server.
void TfrmVD_Pedido_Venda_Item::btnCancelar_ComprimentoClick()
{
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Comprimento;
    if (ds.isEditing())
        ds.cancel();
    ds.cancelUpdates();
    Habilitar_Edicao_Comprimentos(false);
    Reabrir_Comprimentos();
}

// Drops the current row's pending change (a new row disappears, a changed one comes back).
void TfrmVD_Pedido_Venda_Item::mniEliminar_ComprimentoClick()
{
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Comprimento;
    if (!Editando_Comprimentos_)
        return;
    if (!ds.active() || ds.isEmpty()) {
        vx::information(QStringLiteral("Não há registros para eliminar."));
        return;
    }
    // Acts on local changes alone; nothing goes to the server until Confirmar.
    ds.revertRecord();
}

// Deletes the current length on the server at once, outside the edit mode. In status 1 the user
// must be the order's issuer; in another status the right Alterar_PV_Aprovados is what counts,
// whoever issued the order.
void TfrmVD_Pedido_Venda_Item::btnExcluir_ComprimentoClick()
{
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Comprimento;
    if (!ds.active() || ds.isEmpty())
        return;
    if (Editando() || Entregas_ou_Comprimentos_em_Edicao()) {
        vx::information(QStringLiteral("Um Comprimento somente pode ser excluído se nada na tela estiver em edição!"));
        return;
    }
    const int status = Retornar_Status_do_PV();
    if (status == 1 && Retornar_Responsavel_Emissao_PV() != frmMain->Entidade_Atual) {
        vx::information(QStringLiteral("Somente o responsável pela inclusão pode excluir Comprimentos no Pedido de Venda ainda Não Finalizado!"));
        return;
    }
    if (status != 1 && !frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Alterar_PV_Aprovados, false)) {
        vx::information(QStringLiteral("Somente é permitida a exclusão de Comprimentos em Pedidos de Venda Não Finalizados"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Deseja realmente excluir o Comprimento ")
                     + ds.fieldByName(QStringLiteral("Comprimento_Pedido_Item"))->asString()))
        return;
    ds.deleteRecord();
    // The deletion is local until this call. If it fails, cancelUpdates brings the row back; a
    // deletion left pending would count as a change and make Entregas_ou_Comprimentos_em_Edicao
    // block both boxes.
    if (ds.applyUpdates(0) > 0) {
        ds.cancelUpdates();
        vx::information(kComprimentoFalhaEnvio);
    }
    Reler_Entregas(Data_da_Entrega_Atual());
}
