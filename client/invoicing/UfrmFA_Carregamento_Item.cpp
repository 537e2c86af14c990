/*
 * Edits the items of one truck loading, where each item puts one expedition order on the truck,
 * and the lengths stored under each item. The caller passes the loading and truck data as dynamic
 * properties; FormShow copies them into fields and opens the items, and done() hands the results
 * back the same way. Moving to another row and finishing an operation both end in
 * Atualizar_Item_Atual, which reloads the expedition texts and the lengths and sets the buttons.
 * Atualizando_ is raised around dataset calls that move the cursor, so that this refresh runs once
 * at the end. Permission to change depends on the loading's status, read from the server at the
 * moment of each operation.
 */
#include "client/invoicing/UfrmFA_Carregamento_Item.h"

#include "client/invoicing/Cancelamento_Carregamento.h"
#include "client/invoicing/Controles_Cabecalho.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/DecimalFormat.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

using FT = vx::FieldType;

// The net quantity may pass the released one by a tenth (scale, moisture).
const vx::Decimal kCItem_Tolerancia = vx::Decimal::tryParse(QStringLiteral("1.1")).value_or(vx::Decimal(1));

// The cancellation fields are declared so that stored values can be shown, but no code here writes
// them: a cancellation goes to the server as a command. The status field is set once, for a new
// row.
const vx::FieldRow kCItem_Campos[] = {
    // The keys, the expedition and the unit are the window's to fill: their edits are read-only.
    {"ID_Carregamento", "Carregamento", FT::Integer, 0, 0, vx::Required},
    {"ID_Carregamento_Item", "Item", FT::Integer, 0, 0, vx::Required},
    {"ID_Empresa", "Empresa", FT::Integer, 0, 0, vx::Required | vx::Hidden},
    {"ID_Expedicao", "Ordem de Expedição", FT::Integer, 0, 0, vx::Required},
    {"Quantidade_Carregada", "Qtde. Carregada", FT::BCD, 18, 3, vx::Required},
    {"Codigo_Unidade", "Unidade", FT::FixedString, 3, 0, vx::Required},
    {"Quantidade_Bruta_Carregada", "Qtde. Bruta Carregada", FT::BCD, 18, 3},
    {"ID_Status_Carregamento_Item", "Status", FT::Integer, 0, 0, vx::Hidden},
    {"Motivo_Cancelamento", "Motivo do Cancelamento", FT::String, 100, 0, vx::Hidden},
    {"ID_Resp_Cancelamento", "Resp. Cancelamento", FT::Integer, 0, 0, vx::Hidden},
    {"Data_Cancelamento", "Data do Cancelamento", FT::DateTime, 0, 0, vx::Hidden},
};

// The customer's material code is the one column that may stay empty. The three keys are hidden
// because the rows are always opened for a single item.
const vx::FieldRow kCItem_Campos_Compr[] = {
    {"ID_Carregamento", "Carregamento", FT::Integer, 0, 0, vx::Required | vx::Hidden},
    {"ID_Carregamento_Item", "Item", FT::Integer, 0, 0, vx::Required | vx::Hidden},
    {"ID_Empresa", "Empresa", FT::Integer, 0, 0, vx::Required | vx::Hidden},
    {"Compr_Carregamento_Item", "Comprimento", FT::BCD, 18, 2, vx::Required},
    {"Quantidade_Carregada", "Quantidade Carregada", FT::BCD, 18, 3, vx::Required},
    {"Codigo_Unidade", "Unidade", FT::FixedString, 3, 0, vx::Required},
    {"Codigo_Material_Cliente", "Cód. Material Cliente", FT::String, 30},
};

// Server answers arrive as text. Blank or unreadable text gives the default decimal instead of an
// error, so a query that finds no row counts as no quantity.
vx::Decimal cItemDecimal(const QString &texto)
{
    return vx::strToDecimalDef(texto.trimmed(), vx::Decimal());
}

// Blank or unreadable text gives 0, so a query without a row and a stored 0 look the same to the
// callers. Most of them therefore test for a value above 0.
qint64 cItemInteiro(const QString &texto)
{
    return vx::strToIntDef(texto.trimmed(), 0);
}

} // namespace

// The controls are built first, the dataset events are set next and the table is opened last,
// because the row-change handler writes to these edits and buttons.
TfrmFA_Carregamento_Item::TfrmFA_Carregamento_Item(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmFA_Carregamento_Item"));
    setWindowTitle(QStringLiteral("Item de Carregamento"));
    // Asked once, when the window is built. Atualizar_Item_Atual combines the answer with the two
    // statuses to show or hide the cancel button.
    Permite_Cancelamento = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Cancelar_Carregamentos, false);

    auto form = Formulario(cdsFA_Carregamento_Item);
    const QHash<QString, vx::Field *> campos = vx::declareFieldRows(cdsFA_Carregamento_Item, kCItem_Campos, vx::groupedDecimalFormat);
    // A name missing from kCItem_Campos gives a null pointer here, so the names used below must
    // match that table exactly.
    const auto c = [&campos](const char *nome) { return campos.value(QString::fromLatin1(nome)); };

    // ---- The truck ----
    auto l1 = form.row();
    edtPlaca = Texto_Cabecalho(l1.layout(), QStringLiteral("Placa"), "edtPlaca", 90);
    edtTipo_Caminhao = Texto_Cabecalho(l1.layout(), QStringLiteral("Tipo do Caminhão"), "edtTipo_Caminhao", 160);
    edtNome_Motorista = Texto_Cabecalho(l1.layout(), QStringLiteral("Motorista"), "edtNome_Motorista", 220);
    l1.stretch();

    // ---- The item and its expedition ----
    auto l2 = form.row();
    for (const char *chave : {"ID_Carregamento", "ID_Carregamento_Item", "ID_Expedicao"})
        l2.edit(c(chave))->setReadOnly(true);
    btnProcura_PR_Expedicao = Botao_Procura_Cabecalho(l2.layout(), "btnProcura_PR_Expedicao", QStringLiteral("Procurar Ordem de Expedição"),
                                                      [this] { btnProcura_PR_ExpedicaoClick(); });
    edtStatus_Item = Texto_Cabecalho(l2.layout(), QStringLiteral("Status do Item"), "edtStatus_Item", 120);
    l2.stretch();
    auto l3 = form.row();
    edtNumero_Lote = Texto_Cabecalho(l3.layout(), QStringLiteral("Lote"), "edtNumero_Lote", 80);
    edtDescricao_Lote = Texto_Cabecalho(l3.layout(), QStringLiteral("Descrição do Lote"), "edtDescricao_Lote", 300);
    edtAlmoxarifado = Texto_Cabecalho(l3.layout(), QStringLiteral("Almoxarifado"), "edtAlmoxarifado", 160);
    l3.stretch();
    auto l4 = form.row();
    edtTerceiro = Texto_Cabecalho(l4.layout(), QStringLiteral("Terceiro"), "edtTerceiro", 280);
    edtPedido_Item = Texto_Cabecalho(l4.layout(), QStringLiteral("Pedido/Item"), "edtPedido_Item", 90);
    edtData_Entrega = Texto_Cabecalho(l4.layout(), QStringLiteral("Data de Entrega"), "edtData_Entrega", 90);
    btnVisualizar_PV = l4.layout().button(QStringLiteral("btnVisualizar_PV"), QStringLiteral("Visualizar Pedido de Venda"),
                                          [this] { btnVisualizar_PVClick(); });
    l4.stretch();
    auto l5 = form.row();
    edtPecas_Liberadas = Texto_Cabecalho(l5.layout(), QStringLiteral("Peças Liberadas"), "edtPecas_Liberadas", 70);
    edtFardos_Liberados = Texto_Cabecalho(l5.layout(), QStringLiteral("Fardos Liberados"), "edtFardos_Liberados", 70);
    dbcalcQuantidade_Carregada = l5.calc(c("Quantidade_Carregada"));
    dbcalcQuantidade_Bruta_Carregada = l5.calc(c("Quantidade_Bruta_Carregada"));
    l5.edit(c("Codigo_Unidade"))->setReadOnly(true);
    l5.stretch();
    // The result is ignored on leaving the field, where the message and the returned focus are
    // enough. btnconfirmarClick calls the same two checks again and stops on false.
    vx::onExit(dbcalcQuantidade_Carregada, [this] { Quantidade_CarregadaExit(); });
    vx::onExit(dbcalcQuantidade_Bruta_Carregada, [this] { Quantidade_Bruta_CarregadaExit(); });

    // ---- Cancellation ----
    auto l6 = form.row();
    btnCancelar_Carregamento_Item = l6.layout().button(QStringLiteral("btnCancelar_Carregamento_Item"), QStringLiteral("Cancelar"),
                                                       [this] { btnCancelar_Carregamento_ItemClick(); });
    btnDados_Cancelamento = l6.layout().button(QStringLiteral("btnDados_Cancelamento"), QStringLiteral("Dados do Cancelamento"),
                                               [this] { btnDados_CancelamentoClick(); });
    l6.stretch();

    // ---- Lengths ----
    vx::declareFieldRows(cdsFA_Carregamento_Item_Compr, kCItem_Campos_Compr, vx::groupedDecimalFormat);
    cdsFA_Carregamento_Item_Compr.bind(frmMain->Conexao(), QStringLiteral("SFA"), QStringLiteral("dspFA_Carregamento_Item_Compr"));
    dsFA_Carregamento_Item_Compr.setDataSet(&cdsFA_Carregamento_Item_Compr);
    // Without auto edit, typing in the grid cannot start a change. Habilitar_Comprimentos turns it
    // on together with the grid when the user asks to edit the lengths.
    dsFA_Carregamento_Item_Compr.setAutoEdit(false);
    auto comprimentos = form.group(QStringLiteral("gbComprimentos"), QStringLiteral("Comprimentos"));
    auto g1 = comprimentos.row();
    grdFA_Carregamento_Item_Compr = g1.layout().add<vx::DBGrid>(QStringLiteral("grdFA_Carregamento_Item_Compr"),
                                                                new vx::DBGrid(&dsFA_Carregamento_Item_Compr), QStringLiteral("Comprimentos"));
    grdFA_Carregamento_Item_Compr->setReadOnly(true);
    grdFA_Carregamento_Item_Compr->setConfirmDelete(false);
    grdFA_Carregamento_Item_Compr->setMinimumHeight(120);
    // The length and the unit stay locked even while the grid is open for editing, so a user can
    // change just the quantity and the customer's material code.
    grdFA_Carregamento_Item_Compr->setColumns({{.fieldName = QStringLiteral("Compr_Carregamento_Item"), .readOnly = true},
                                               {.fieldName = QStringLiteral("Quantidade_Carregada")},
                                               {.fieldName = QStringLiteral("Codigo_Unidade"), .readOnly = true},
                                               {.fieldName = QStringLiteral("Codigo_Material_Cliente"), .width = 180}});
    auto g2 = comprimentos.row();
    btnAlterar_Item = g2.layout().button(QStringLiteral("btnAlterar_Item"), QStringLiteral("Editar Comprimentos"), [this] { btnAlterar_ItemClick(); });
    btnConfirmar_Alteracoes = g2.layout().button(QStringLiteral("btnConfirmar_Alteracoes"), QStringLiteral("Confirmar Alterações"),
                                                 [this] { btnConfirmar_AlteracoesClick(); });
    btnCancelar_Alteracoes = g2.layout().button(QStringLiteral("btnCancelar_Alteracoes"), QStringLiteral("Cancelar Alterações"),
                                                [this] { btnCancelar_AlteracoesClick(); });
    btnExcluir_Comprimento = g2.layout().button(QStringLiteral("btnExcluir_Comprimento"), QStringLiteral("Excluir Comprimento"),
                                                [this] { btnExcluir_ComprimentoClick(); });
    edtTot_Pecas = Texto_Cabecalho(g2.layout(), QStringLiteral("Total de Peças"), "edtTot_Pecas", 70);
    g2.stretch();
    form.stretch();
    // Writes to the grid, the length buttons and the include, alter and delete buttons, so it has
    // to come after all of them exist.
    Habilitar_Comprimentos(false);
    btnExcluir_Comprimento->setEnabled(false);
    btnFiltrar->setVisible(false);

    // ---- Events ----
    cdsFA_Carregamento_Item.onNewRecord = [this](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setValue(vx::Value(qint64(frmMain->Empresa_Atual)));
        ds.fieldByName(QStringLiteral("ID_Carregamento"))->setValue(vx::Value(FID_Carregamento));
        // The item number is taken when the insert starts, not when it is saved. btnconfirmarClick
        // relies on it being the highest number to find the new row again.
        ds.fieldByName(QStringLiteral("ID_Carregamento_Item"))->setValue(vx::Value(qint64(Retornar_Proximo_Item_Carregamento())));
        // Status 1 marks an active item. Status 2 is the cancelled one, which frees the expedition
        // for another loading in the search's check 6.
        ds.fieldByName(QStringLiteral("ID_Status_Carregamento_Item"))->setValue(vx::Value(qint64(1)));
    };
    // Each refresh costs several server queries, so scrolls caused by the window's own reopening,
    // inserting or saving are skipped and followed by one explicit refresh.
    cdsFA_Carregamento_Item.afterScroll = [this](vx::ClientDataSet &) {
        if (!Atualizando_)
            Atualizar_Item_Atual();
    };
    Atalhos_Somente_Habilitados = true;
    // The loading is not known yet, so the table opens on loading 0 to get its columns. FormShow
    // replaces the sentence once the caller's properties have been read.
    Abrir_Cadastro(QStringLiteral("SFA"), QStringLiteral("dspFA_Carregamento_Item"),
                   QStringLiteral("Select * From FA_Carregamento_Item Where ID_Carregamento = 0"));
}

// ---- Reading ----

qint64 TfrmFA_Carregamento_Item::Inteiro(const char *Campo) const
{
    // An empty dataset has no current row to read, except while its first row is being inserted.
    // Closed, empty and null all return 0, which callers take as "none".
    if (!cdsFA_Carregamento_Item.active() || (cdsFA_Carregamento_Item.isEmpty() && !cdsFA_Carregamento_Item.isEditing()))
        return 0;
    const vx::Field *f = cdsFA_Carregamento_Item.fieldByName(QString::fromLatin1(Campo));
    return f->isNull() ? 0 : f->asInteger();
}

// Unlike Inteiro, this does not test for an empty dataset, so it needs a current row. The callers
// here check Editando() first.
vx::Decimal TfrmFA_Carregamento_Item::Decimal(const char *Campo) const
{
    const vx::Field *f = cdsFA_Carregamento_Item.fieldByName(QString::fromLatin1(Campo));
    return f->isNull() ? vx::Decimal() : f->asDecimal();
}

bool TfrmFA_Carregamento_Item::Possui_Item() const
{
    return cdsFA_Carregamento_Item.active() && !cdsFA_Carregamento_Item.isEmpty();
}

// Read from the server on each call and never kept, so a status changed elsewhere since the window
// opened is respected. A loading that is not found gives 0, which include, alter and delete all
// refuse.
int TfrmFA_Carregamento_Item::Retornar_Status_Carregamento() const
{
    return int(cItemInteiro(Select_Generico_Valor_SFA(QStringLiteral("Select ID_Status_Carregamento From FA_Carregamento Where ID_Carregamento = ")
                                                      + vx::sqlNumber(FID_Carregamento))));
}

// Takes the highest number plus one: items 1, 2 and 5 give 6, and a loading without items gives 1.
// Gaps left by deleted items are not filled, and cancelled items still count because their rows
// remain.
int TfrmFA_Carregamento_Item::Retornar_Proximo_Item_Carregamento() const
{
    return int(cItemInteiro(Select_Generico_Valor_SFA(
        QStringLiteral("Select IsNull(Max(ID_Carregamento_Item), 0) + 1 as Novo_Item_Carregamento From FA_Carregamento_Item"
                       " Where ID_Empresa = %1 and ID_Carregamento = %2")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(FID_Carregamento)))));
}

// ---- Showing and the row change ----

void TfrmFA_Carregamento_Item::FormShow()
{
    // Each field changes only when the caller set its property; otherwise it keeps the value it
    // had. This has to happen before the SQL below is built from FID_Carregamento.
    if (const QVariant v = vx::takeProperty(this, "FPlaca"); v.isValid())
        FPlaca = v.toString();
    if (const QVariant v = vx::takeProperty(this, "FTipo_Caminhao"); v.isValid())
        FTipo_Caminhao = v.toString();
    if (const QVariant v = vx::takeProperty(this, "FNome_Motorista"); v.isValid())
        FNome_Motorista = v.toString();
    if (const QVariant v = vx::takeProperty(this, "FID_Carregamento"); v.isValid())
        FID_Carregamento = v.toLongLong();
    if (const QVariant v = vx::takeProperty(this, "FID_Carregamento_Item"); v.isValid())
        FID_Carregamento_Item = v.toLongLong();
    if (const QVariant v = vx::takeProperty(this, "Item_Cancelado"); v.isValid())
        Item_Cancelado = v.toBool();
    TfrmPadraoCadastro::FormShow();
    edtPlaca->setText(FPlaca);
    edtTipo_Caminhao->setText(FTipo_Caminhao);
    edtNome_Motorista->setText(FNome_Motorista);
    // Kept without an Order By because Reabrir_Itens appends it. A condition added to the sentence
    // must therefore come before any ordering.
    Sentenca_SQL_Padrao = QStringLiteral("Select * From FA_Carregamento_Item Where ID_Carregamento = ") + vx::sqlNumber(FID_Carregamento);
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    // Puts the cursor on the item the caller asked for. With item 0 the cursor stays where opening
    // the table leaves it.
    Reabrir_Itens(FID_Carregamento_Item, false);
}

// Opens the items again from the server and places the cursor. Ultimo takes precedence over Item.
// The flag covers both the opening and the move, so the texts and lengths are loaded once, for the
// final row.
void TfrmFA_Carregamento_Item::Reabrir_Itens(qint64 Item, bool Ultimo)
{
    Atualizando_ = true;
    Reabrir_Tabela(cdsFA_Carregamento_Item, Sentenca_SQL_Atual + QStringLiteral(" Order By ID_Carregamento_Item"));
    if (Ultimo)
        cdsFA_Carregamento_Item.last();
    else if (Item > 0)
        cdsFA_Carregamento_Item.locate(QStringLiteral("ID_Carregamento_Item"), vx::Value(Item));
    Atualizando_ = false;
    Atualizar_Item_Atual();
}

// The single place that brings texts, lengths and buttons in line with the current row. Operations
// that raise Atualizando_ must lower it before calling this, or the call returns without doing
// anything.
void TfrmFA_Carregamento_Item::Atualizar_Item_Atual()
{
    if (Atualizando_)
        return;
    Atualizando_ = true;
    Carregar_Dados_Expedicao();
    Abrir_Comprimentos_do_Item();
    const int status = Retornar_Status_Carregamento();
    // While the first item of a loading is being inserted the dataset may still count as empty, so
    // an edit in progress also counts as an item.
    const bool item = Possui_Item() || cdsFA_Carregamento_Item.isEditing();
    const qint64 statusItem = Inteiro("ID_Status_Carregamento_Item");
    // Cancelling is for loadings already finalised (2) or concluded (3); in a new loading (1) the
    // item is deleted instead. For example, loading 2 with item status 1 shows the button to a
    // permitted user outside an edit, and item status 2 hides it.
    btnCancelar_Carregamento_Item->setVisible(item && (status == 2 || status == 3) && statusItem != 2 && !Editando() && Permite_Cancelamento);
    btnDados_Cancelamento->setEnabled(statusItem == 2);
    btnProcura_PR_Expedicao->setEnabled(Editando());
    Atualizando_ = false;
}

// Fills the read-only texts with one query. Its lookups are subqueries, so a missing warehouse,
// customer or lot leaves one text blank instead of losing the whole row. The numbers are padded:
// series A with lot 123 shows A000123, and order 4567 with item 2 shows 4567/002.
void TfrmFA_Carregamento_Item::Carregar_Dados_Expedicao()
{
    const qint64 expedicao = Inteiro("ID_Expedicao");
    const Vetor_Dinamico_Padrao dados = Select_Generico_Linha_SFA(
        QStringLiteral(
            "Select RTrim(LTrim(IsNull(X.Serie_Lote, ''))) + Right('000000' + Cast(X.ID_Lote as VarChar(6)), 6) as Numero_de_Lote,"
            " (Select A.Nome_Almoxarifado From PG_Almoxarifado A Where A.ID_Almoxarifado = X.ID_Almoxarifado) as Nome_Almoxarifado,"
            " (Select T.Razao_Social From PG_Terceiro T Where T.ID_Terceiro = X.ID_Terceiro and T.ID_Empresa = %2) as Razao_Social,"
            " (Select L.Descricao_Lote From CE_Lote L Where L.ID_Empresa = %2 and L.Serie_Lote = X.Serie_Lote and L.ID_Lote = X.ID_Lote)"
            " as Descricao_Lote,"
            " Cast(X.ID_Pedido_Venda as VarChar(10)) + '/' + Right('000' + Cast(X.ID_Pedido_Venda_Item as VarChar(3)), 3) as Numero_de_Pedido,"
            " X.Data_Entrega_Item_PV,"
            " (Select S.Descr_Status_Carregamento_Item From FA_Status_Carregamento_Item S Where S.ID_Status_Carregamento_Item = %3)"
            " as Descr_Status_Carregamento_Item,"
            " X.Qtde_Pecas_Liberada, X.Qtde_Fardos_Liberada"
            " From PR_Expedicao X Where X.ID_Expedicao = %1")
            .arg(vx::sqlNumber(expedicao), vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Inteiro("ID_Status_Carregamento_Item"))));
    if (dados.isEmpty())
        return; // no expedition yet: the texts stay as they were
    // The positions follow the column order of the Select above, so a column added or moved there
    // must be matched here.
    edtNumero_Lote->setText(dados.value(0).trimmed());
    edtAlmoxarifado->setText(dados.value(1).trimmed());
    edtTerceiro->setText(dados.value(2).trimmed());
    edtDescricao_Lote->setText(dados.value(3).trimmed());
    edtPedido_Item->setText(dados.value(4).trimmed());
    // Keeps the first ten characters, which drops the time of day from the delivery date.
    edtData_Entrega->setText(dados.value(5).trimmed().left(10));
    edtStatus_Item->setText(dados.value(6).trimmed());
    edtPecas_Liberadas->setText(dados.value(7).trimmed());
    edtFardos_Liberados->setText(dados.value(8).trimmed());
}

void TfrmFA_Carregamento_Item::Abrir_Comprimentos_do_Item()
{
    // Item numbers given by this window start at 1, so the 0 used when there is no item opens an
    // empty list and clears the grid.
    Reabrir_Tabela(cdsFA_Carregamento_Item_Compr,
                   QStringLiteral("Select * From FA_Carregamento_Item_Compr Where ID_Carregamento = %1 and ID_Carregamento_Item = %2"
                                  " Order By Compr_Carregamento_Item")
                       .arg(vx::sqlNumber(FID_Carregamento), vx::sqlNumber(Possui_Item() ? Inteiro("ID_Carregamento_Item") : 0)));
    // Reopening ends any length editing, and the buttons are worked out again from the new row
    // count.
    Habilitar_Comprimentos(false);
    // Adds the quantities as whole pieces, each converted before the sum, and skips nulls. Rows
    // are read by index, so the grid's current row does not move.
    qint64 pecas = 0;
    const vx::Field *qtde = cdsFA_Carregamento_Item_Compr.fieldByName(QStringLiteral("Quantidade_Carregada"));
    for (int i = 0; i < cdsFA_Carregamento_Item_Compr.recordCount(); ++i)
        if (!cdsFA_Carregamento_Item_Compr.isNullAt(i, qtde))
            pecas += vx::Decimal::tryParse(cdsFA_Carregamento_Item_Compr.valueAt(i, qtde).toString()).value_or(vx::Decimal()).toInt64();
    edtTot_Pecas->setText(QString::number(pecas));
}

// ---- Include, alter, delete, confirm, cancel ----

void TfrmFA_Carregamento_Item::btnIncluirClick()
{
    if (Editando())
        return;
    // An item may be added to a new loading (1) or a finalised one (2), while altering and
    // deleting need status 1. Adding to a finalised loading sends it back to 1 after the item is
    // saved.
    const int status = Retornar_Status_Carregamento();
    if (status != 1 && status != 2) {
        vx::information(QStringLiteral("Inclusão não permitida!"));
        return;
    }
    Atualizando_ = true;
    TfrmPadraoCadastro::btnIncluirClick();
    Atualizando_ = false;
    // No expedition is chosen yet, so the limit starts at zero and any positive quantity is
    // refused until the search sets it.
    Quantidade_Carregada_Permitida = vx::Decimal();
    Atualizar_Item_Atual();
}

void TfrmFA_Carregamento_Item::btnAlterarClick()
{
    if (Editando() || !Possui_Item())
        return;
    if (Retornar_Status_Carregamento() != 1) {
        vx::information(QStringLiteral("Alteração não permitida!"));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    // The limit is not stored with the item, so it is worked out again from the expedition's
    // present released quantity. With 10.000 released the limit is 11.000: exactly 11.000 passes
    // and 11.001 is refused.
    Quantidade_Carregada_Permitida =
        cItemDecimal(Select_Generico_Valor_SFA(QStringLiteral("Select Quantidade_Liberada From PR_Expedicao Where ID_Expedicao = ")
                                               + vx::sqlNumber(Inteiro("ID_Expedicao"))))
        * kCItem_Tolerancia;
    Atualizar_Item_Atual();
}

void TfrmFA_Carregamento_Item::btnCancelarClick()
{
    // Cancelling can move the cursor back to another row. The refresh waits until the base has
    // finished, so the texts and buttons belong to the row finally shown.
    Atualizando_ = true;
    TfrmPadraoCadastro::btnCancelarClick();
    Atualizando_ = false;
    Atualizar_Item_Atual();
}

// Called after an item is saved or deleted. A cancellation is reported through Item_Cancelado
// instead, and done() passes all three values to the caller.
void TfrmFA_Carregamento_Item::Registrar_Atualizacao()
{
    ID_Responsavel_Atualizacao = frmMain->Entidade_Atual;
    Data_Atualizacao = vx::now();
}

// Checks the net quantity against the limit and, when it is too high, returns the focus to the
// field and gives false. Outside an edit there is nothing to check and it returns true.
bool TfrmFA_Carregamento_Item::Quantidade_CarregadaExit()
{
    if (!Editando())
        return true;
    vx::Field *bruta = cdsFA_Carregamento_Item.fieldByName(QStringLiteral("Quantidade_Bruta_Carregada"));
    // A gross weight that is blank, zero or negative takes the net value. Typing 500 net with no
    // gross gives 500 gross, which then passes the check that net may not exceed gross.
    if (bruta->isNull() || bruta->asDecimal().sign() <= 0)
        bruta->setValue(cdsFA_Carregamento_Item.fieldByName(QStringLiteral("Quantidade_Carregada"))->value());
    if (btnconfirmar->isEnabled() && Decimal("Quantidade_Carregada") > Quantidade_Carregada_Permitida) {
        vx::information(QStringLiteral("Quantidade muito maior que a quantidade permitida."));
        dbcalcQuantidade_Carregada->setFocus();
        return false;
    }
    return true;
}

bool TfrmFA_Carregamento_Item::Quantidade_Bruta_CarregadaExit()
{
    if (!Editando())
        return true;
    // Equal quantities are accepted; just a net quantity above the gross one is refused.
    if (Decimal("Quantidade_Carregada") > Decimal("Quantidade_Bruta_Carregada")) {
        vx::information(QStringLiteral("Quantidade carregada não pode ser maior que a qtde. bruta carregada."));
        dbcalcQuantidade_Bruta_Carregada->setFocus();
        return false;
    }
    return true;
}

void TfrmFA_Carregamento_Item::btnconfirmarClick()
{
    // The checks below read the dataset fields, so the control being edited is written first, and
    // a failure there stops the confirmation.
    if (!Editando() || !Gravar_Controle_Atual())
        return;
    if (!Quantidade_CarregadaExit() || !Quantidade_Bruta_CarregadaExit())
        return;
    if (Decimal("Quantidade_Carregada") > Decimal("Quantidade_Bruta_Carregada")) {
        vx::information(QStringLiteral("Quantidade carregada maior que a qtde. bruta carregada"));
        return;
    }
    // Repeats the limit without the exit check's condition on the confirm button, so a quantity
    // above it cannot be saved even when that check skipped the comparison.
    if (Decimal("Quantidade_Carregada") > Quantidade_Carregada_Permitida) {
        vx::information(QStringLiteral("Quantidade carregada muito acima da quantidade liberada! "));
        return;
    }
    // Kept before saving, because afterwards the dataset is no longer in the insert state and the
    // follow-up steps still need to know what was saved.
    const bool inclusao = cdsFA_Carregamento_Item.state() == vx::DataSetState::Insert;
    const qint64 item = Inteiro("ID_Carregamento_Item");
    const qint64 expedicao = Inteiro("ID_Expedicao");
    Atualizando_ = true;
    TfrmPadraoCadastro::btnconfirmarClick();
    Atualizando_ = false;
    // When the save fails, no command is sent to the server and the status stays as it is; the
    // window just refreshes.
    if (!Atualizacao_OK) {
        Atualizar_Item_Atual();
        return;
    }
    if (inclusao) {
        // The length rows are requested from the server for the saved item, with the expedition
        // they relate to. The command names the item's key, so it has to follow the save, and it
        // is not sent when an existing item is altered.
        Enviar_Comando_SFA(QStringLiteral("<inserir_fa_carregamento_item_compr>") + Elemento_Comando("id_empresa", frmMain->Empresa_Atual)
                           + Elemento_Comando("id_carregamento", FID_Carregamento) + Elemento_Comando("id_carregamento_item", item)
                           + Elemento_Comando("id_expedicao", expedicao) + QStringLiteral("</inserir_fa_carregamento_item_compr>"));
        if (Retornar_Status_Carregamento() == 2)
            Reabrir_Carregamento_Nao_Finalizado();
    }
    Registrar_Atualizacao();
    // A new item has the highest number and the list is ordered by number, so the last row is the
    // one just added. After an alteration the row is found by its number.
    Reabrir_Itens(item, inclusao);
}

void TfrmFA_Carregamento_Item::btnExcluirClick()
{
    if (Editando() || !Possui_Item())
        return;
    if (Retornar_Status_Carregamento() != 1) {
        vx::information(QStringLiteral("Exclusão não permitida!"));
        return;
    }
    // The lengths hang on the item, so they go first, with one command covering all of them. Any
    // answer but Yes leaves both the lengths and the item as they were.
    if (!cdsFA_Carregamento_Item_Compr.isEmpty()) {
        if (vx::confirmCancel(QStringLiteral("Antes de Excluir o Item de Carregamento é necessário excluir os Comprimentos.\r"
                                             "Deseja excluir os Comprimentos?"))
            != vx::Answer::Yes)
            return;
        Enviar_Comando_SFA(QStringLiteral("<excluir_fa_carregamento_item_compr>") + Elemento_Comando("id_empresa", frmMain->Empresa_Atual)
                           + Elemento_Comando("id_carregamento", FID_Carregamento)
                           + Elemento_Comando("id_carregamento_item", Inteiro("ID_Carregamento_Item"))
                           + QStringLiteral("</excluir_fa_carregamento_item_compr>"));
    }
    Atualizando_ = true;
    TfrmPadraoCadastro::btnExcluirClick();
    Atualizando_ = false;
    if (Atualizacao_OK)
        Registrar_Atualizacao();
    // Runs whether or not the deletion went through, because the lengths may already have been
    // removed and the list has to be read again.
    Atualizar_Item_Atual();
}

// ---- The expedition ----

void TfrmFA_Carregamento_Item::btnProcura_PR_ExpedicaoClick()
{
    if (!Editando())
        return;
    // Filled by the second callback from the search window's properties as it closes. If nothing
    // was chosen the expedition stays 0 and the item is left unchanged.
    qint64 expedicao = 0, lote = 0;
    QString serie;
    vx::Decimal liberada, brutaLiberada;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos"), this,
        [](QWidget &w) {
            // One item holds one expedition, so the search must return a single row. Check 6 below
            // still asks the server whether that expedition is already loaded.
            w.setProperty("Habilitar_Selecao_de_Multiplas_Linhas", false);
            w.setProperty("Nao_Listar_Itens_em_Carregamento", true);
        },
        [&](QWidget &w) {
            expedicao = w.property("ID_Expedicao_Selecionada").toLongLong();
            serie = w.property("Serie_Lote_Selecionado").toString().trimmed();
            lote = w.property("ID_Lote_Selecionado").toLongLong();
            liberada = vx::Decimal::tryParse(w.property("Quantidade_Liberada_Selecionada").toString().trimmed()).value_or(vx::Decimal());
            brutaLiberada =
                vx::Decimal::tryParse(w.property("Quantidade_Bruta_Liberada_Selecionada").toString().trimmed()).value_or(vx::Decimal());
        });
    // The checks run in order and the first refusal ends the method. Nothing is written to the
    // item before all of them pass, so a refused choice leaves the previous expedition and
    // quantities in place.
    if (expedicao > 0) {
        const QString x = vx::sqlNumber(expedicao);
        const auto recusar = [this](const QString &texto) {
            vx::information(texto);
            Atualizar_Item_Atual();
        };
        // 1. The distribution type of the order (else the expedition's) is the loading's.
        const qint64 distribuicaoCarregamento = cItemInteiro(Select_Generico_Valor_SFA(
            QStringLiteral("Select IsNull(ID_Tipo_Distribuicao, 0) From FA_Carregamento Where ID_Carregamento = ") + vx::sqlNumber(FID_Carregamento)));
        // The outer join keeps an expedition that has no sales order, whose own type is then used.
        // If neither has a type the result reads as 0, which matches a loading without a type.
        const qint64 distribuicaoExpedicao = cItemInteiro(Select_Generico_Valor_SFA(
            QStringLiteral("Select IsNull(P.ID_Tipo_Distribuicao, X.ID_Tipo_Distribuicao) From PR_Expedicao X"
                           " Left Outer Join VD_Pedido P On P.ID_Pedido_Venda = X.ID_Pedido_Venda Where X.ID_Expedicao = ")
            + x));
        if (distribuicaoCarregamento != distribuicaoExpedicao)
            return recusar(QStringLiteral("O Tipo de Distribuição do Lote selecionado não condiz com o Tipo de Distribuição do Carregamento!"));
        // 2. A lot awaiting inspection (the check shows its own message).
        if (lote > 0 && Verificar_Lote_Aguardando_Inspecao(serie, int(lote)))
            return Atualizar_Item_Atual();
        // 3. A lot without location, where the company asks for one.
        const QString naoLocalizado = Select_Generico_Valor_Geral(
            QStringLiteral("Select Count(*) From PR_Expedicao X, PR_Parametro R, CE_Lote_Saldo S, CE_Lote L, CE_Produto P, CE_Tipo_Produto T"
                           " Where X.ID_Expedicao = %1 and R.ID_Empresa = %2 and R.Travar_Proc_Lote_Nao_Localizado = 'S'"
                           " and S.ID_Empresa = X.ID_Empresa and S.Serie_Lote = X.Serie_Lote and S.ID_Lote = X.ID_Lote"
                           " and S.ID_Almoxarifado = X.ID_Almoxarifado and S.ID_Terceiro = X.ID_Terceiro and S.ID_Localizacao is Null"
                           " and L.ID_Empresa = X.ID_Empresa and L.Serie_Lote = X.Serie_Lote and L.ID_Lote = X.ID_Lote"
                           " and P.ID_Produto = L.ID_Produto and T.ID_Tipo_Produto = P.ID_Tipo_Produto and IsNull(T.ID_SubGrupo_Produto, 0) <> 7")
                .arg(x, vx::sqlNumber(frmMain->Empresa_Atual)));
        // The company's parameter is part of the query, so the count is 0 unless it is 'S'. Lots
        // with a location and product types of subgroup 7 are not counted either.
        if (cItemInteiro(naoLocalizado) > 0)
            return recusar(QStringLiteral("Impossível efetuar esta operação! Lote selecionado não está localizado!"));
        // 4. The order's customer blocked for sales (the check shows its own message).
        const qint64 cliente = cItemInteiro(Select_Generico_Valor_SPR(
            QStringLiteral("Select IsNull(P.ID_Terceiro, 0) From PR_Expedicao X, VD_Pedido P Where X.ID_Expedicao = %1"
                           " and P.ID_Pedido_Venda = X.ID_Pedido_Venda")
                .arg(x)));
        // An expedition without a sales order returns no row, which reads as 0, so there is no
        // customer to check.
        if (cliente >= 1 && Verificar_Cliente_Bloqueado_Vendas(int(cliente)))
            return Atualizar_Item_Atual();
        // 5. The order's delivery liquidated or cancelled.
        if (Select_Generico_Valor_SFA(QStringLiteral("Select Count(*) From PR_Expedicao X, VD_Pedido_Item_Entrega E Where X.ID_Expedicao = %1"
                                                     " and E.ID_Pedido_Venda = X.ID_Pedido_Venda and E.ID_Pedido_Venda_Item = X.ID_Pedido_Venda_Item"
                                                     " and E.Data_Entrega_Item_PV = X.Data_Entrega_Item_PV and E.ID_Status_PV_Item_Entrega in (2, 3)")
                                          .arg(x))
                .trimmed()
            != QLatin1String("0"))
            return recusar(QStringLiteral("PV/Item/Entrega em status que impede a inclusão deste item de carregamento!"));
        // 6. Already on an active item of a loading.
        if (cItemInteiro(Select_Generico_Valor_SFA(
                QStringLiteral("Select Count(*) From FA_Carregamento_Item Where ID_Expedicao = %1 and ID_Status_Carregamento_Item <> 2").arg(x)))
            >= 1)
            return recusar(QStringLiteral("Ordem de Expedição já pertencente a outro Carregamento. Favor verificar!"));

        // The unit: the order item's for a lot-less expedition, else the lot's product's.
        const QString unidade = (serie.isEmpty() && lote <= 0)
                                    ? Select_Generico_Valor_SFA(QStringLiteral("Select I.Codigo_Unidade_PV From PR_Expedicao X, VD_Pedido_Item I"
                                                                               " Where X.ID_Expedicao = %1 and I.ID_Pedido_Venda = X.ID_Pedido_Venda"
                                                                               " and I.ID_Pedido_Venda_Item = X.ID_Pedido_Venda_Item")
                                                                    .arg(x))
                                    : Select_Generico_Valor_SFA(QStringLiteral("Select P.Codigo_Unidade From PR_Expedicao X, CE_Lote L, CE_Produto P"
                                                                               " Where X.ID_Expedicao = %1 and L.ID_Empresa = %2"
                                                                               " and L.Serie_Lote = X.Serie_Lote and L.ID_Lote = X.ID_Lote"
                                                                               " and P.ID_Produto = L.ID_Produto")
                                                                    .arg(x, vx::sqlNumber(Inteiro("ID_Empresa"))));
        Atualizando_ = true;
        cdsFA_Carregamento_Item.fieldByName(QStringLiteral("ID_Expedicao"))->setValue(vx::Value(expedicao));
        cdsFA_Carregamento_Item.fieldByName(QStringLiteral("Codigo_Unidade"))->setAsString(unidade.trimmed());
        // Both quantities start at the full released amounts; the user can then correct them to
        // what was really loaded.
        cdsFA_Carregamento_Item.fieldByName(QStringLiteral("Quantidade_Carregada"))->setAsDecimal(liberada);
        cdsFA_Carregamento_Item.fieldByName(QStringLiteral("Quantidade_Bruta_Carregada"))->setAsDecimal(brutaLiberada);
        Atualizando_ = false;
        // Set from the quantity just chosen, replacing the zero of a new item or the limit of the
        // previous expedition. With 2000 released, up to 2200 may be loaded.
        Quantidade_Carregada_Permitida = liberada * kCItem_Tolerancia;
        // Looks for the order's separate delivery customer. No order, or an order without one,
        // gives 0 and no technical sheet is opened. The item is already filled by then, so the
        // sheet does not affect it.
        const qint64 entrega = cItemInteiro(Select_Generico_Valor_SFA(
            QStringLiteral("Select IsNull(P.ID_Terceiro_Entrega, 0) From PR_Expedicao X, VD_Pedido P Where X.ID_Expedicao = %1"
                           " and P.ID_Pedido_Venda = X.ID_Pedido_Venda")
                .arg(x)));
        if (entrega > 0)
            vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Ficha_Tecnica_Cliente"), this, [entrega](QWidget &w) {
                w.setProperty("Flag_Filtro_Visivel", false);
                w.setProperty("ID_Terceiro", entrega);
            });
    }
    Atualizar_Item_Atual();
}

void TfrmFA_Carregamento_Item::btnVisualizar_PVClick()
{
    const qint64 expedicao = Inteiro("ID_Expedicao");
    if (expedicao <= 0)
        return;
    const Vetor_Dinamico_Padrao pedido = Select_Generico_Linha_SFA(
        QStringLiteral("Select ID_Pedido_Venda, ID_Pedido_Venda_Item From PR_Expedicao Where ID_Expedicao = ") + vx::sqlNumber(expedicao));
    const qint64 numero = cItemInteiro(pedido.value(0));
    const qint64 item = cItemInteiro(pedido.value(1));
    // An expedition without an order returns blank texts, and a missing row gives blanks too. Both
    // must be blank to count as no order.
    if (pedido.value(0).trimmed().isEmpty() && pedido.value(1).trimmed().isEmpty()) {
        vx::information(QStringLiteral("Não existe pedido de venda para este item."));
        return;
    }
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Pedido_Venda_Item"), this, [numero, item](QWidget &w) {
        w.setProperty("ID_Pedido_Venda", numero);
        w.setProperty("ID_Pedido_Venda_Item", item);
        w.setProperty("Pagina_Padrao", QStringLiteral("tbsFormulario"));
        w.setProperty("Exibir_Observacao_PV", true);
    });
}

// ---- Cancellation ----

void TfrmFA_Carregamento_Item::Reabrir_Carregamento_Nao_Finalizado()
{
    // Reached when an item is added to or cancelled in a finalised loading. The message only
    // informs: the status goes back to 1 whatever the user does, so the changed loading has to be
    // finalised again.
    vx::information(QStringLiteral("O Carregamento voltará para o Status de Não Finalizado e precisará ser finalizado novamente!"));
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("update_status_fa_carregamento"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_carregamento"), QString::number(FID_Carregamento));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_status_carregamento"), QStringLiteral("1"));
    Enviar_Comando_SFA(Texto_Comando_XML(comando));
    // Comes after the command, so the refresh reads status 1 and hides the cancel button.
    Reabrir_Itens(Inteiro("ID_Carregamento_Item"), false);
}

void TfrmFA_Carregamento_Item::btnCancelar_Carregamento_ItemClick()
{
    if (!Possui_Item())
        return;
    // The button is shown for statuses 2 and 3, but the loading may have been invoiced since then,
    // so the status is read again before asking for a reason.
    if (Retornar_Status_Carregamento() == 4) {
        vx::information(QStringLiteral("O Item já foi faturado!"));
        return;
    }
    // An empty reason ends the operation before anything is sent, so a cancellation always carries
    // a text.
    Motivo_Cancelamento = Pedir_Motivo_Cancelamento_Carregamento(QStringLiteral("Cancelamento de Item de Carregamento"));
    if (Motivo_Cancelamento.isEmpty())
        return;
    // Kept because the reopening below moves the cursor and has to return to this item.
    const qint64 item = Inteiro("ID_Carregamento_Item");
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("cancelar_fa_carregamento_item"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_carregamento"), QString::number(FID_Carregamento));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_carregamento_item"), QString::number(item));
    Adicionar_Elemento_XML(comando, QStringLiteral("motivo_cancelamento"), Motivo_Cancelamento);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_cancelamento"), QString::number(frmMain->Entidade_Atual));
    // The server reads dd/mm/yyyy hh:nn:ss, whatever the workstation's locale.
    Adicionar_Elemento_XML(comando, QStringLiteral("data_cancelamento"), vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), vx::now()));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SFA, comando);
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
    // The list is read again after a refusal too, so the row shows what the server really holds.
    Reabrir_Itens(item, false);
    // A refused cancellation changed nothing: the loading keeps its status.
    if (!resposta.Aceito())
        return;
    Item_Cancelado = true;
    // A finalised loading (2) goes back to new; a concluded one (3) keeps its status after losing
    // an item.
    if (Retornar_Status_Carregamento() == 2)
        Reabrir_Carregamento_Nao_Finalizado();
}

void TfrmFA_Carregamento_Item::btnDados_CancelamentoClick()
{
    Mostrar_Dados_Cancelamento_Carregamento(this, FID_Carregamento, cdsFA_Carregamento_Item);
}

// ---- Lengths ----

void TfrmFA_Carregamento_Item::Habilitar_Comprimentos(bool Editando_Comprimentos)
{
    // The grid and the data source must change together: a writable grid without auto edit, or the
    // reverse, would not let the user edit as intended.
    grdFA_Carregamento_Item_Compr->setReadOnly(!Editando_Comprimentos);
    dsFA_Carregamento_Item_Compr.setAutoEdit(Editando_Comprimentos);
    btnConfirmar_Alteracoes->setEnabled(Editando_Comprimentos);
    btnCancelar_Alteracoes->setEnabled(Editando_Comprimentos);
    // Length editing cannot start while the item itself is being edited, so the two datasets are
    // not changed at the same time.
    btnAlterar_Item->setEnabled(!Editando_Comprimentos && !cdsFA_Carregamento_Item_Compr.isEmpty() && !Editando());
    // Deleting a length becomes available after a length edit has been confirmed or cancelled
    // once. Nothing in these methods clears that mark, so it also holds when the user moves to
    // another item.
    btnExcluir_Comprimento->setEnabled(!Editando_Comprimentos && Comprimentos_Editados_ && !cdsFA_Carregamento_Item_Compr.isEmpty());
    // The item buttons are blocked during length editing. The loading's status is not considered
    // here: the click handlers test it and show the refusal.
    for (QToolButton *b : {btnIncluir, btnAlterar, btnExcluir})
        b->setEnabled(!Editando_Comprimentos && !Editando());
}

void TfrmFA_Carregamento_Item::btnAlterar_ItemClick()
{
    if (cdsFA_Carregamento_Item_Compr.isEmpty() || Editando())
        return;
    Habilitar_Comprimentos(true);
    // Starts on the material code of the current row, the column that is usually still to be
    // filled in. The max turns a negative position, meaning no current row, into the first row.
    grdFA_Carregamento_Item_Compr->setCurrentIndex(
        grdFA_Carregamento_Item_Compr->model()->index(std::max(0, cdsFA_Carregamento_Item_Compr.currentPosition()),
                                                      grdFA_Carregamento_Item_Compr->columnOf(QStringLiteral("Codigo_Material_Cliente"))));
    grdFA_Carregamento_Item_Compr->setFocus();
}

void TfrmFA_Carregamento_Item::btnConfirmar_AlteracoesClick()
{
    int recusadas = 0;
    try {
        if (cdsFA_Carregamento_Item_Compr.isEditing())
            cdsFA_Carregamento_Item_Compr.post();
        // Zero means that no refused row is tolerated, and the call returns how many were refused.
        // An exception is counted as one refusal, so both failures take the same path.
        recusadas = cdsFA_Carregamento_Item_Compr.applyUpdates(0);
    } catch (const std::exception &) {
        recusadas = 1;
    }
    if (recusadas > 0) {
        // The grid stays open for editing with the changes still in it, so the user can correct
        // them or cancel.
        vx::information(QStringLiteral("Impossível efetuar alterações!"));
        return;
    }
    Comprimentos_Editados_ = true;
    // Reads the stored lengths again, which also closes the editing and recalculates the total of
    // pieces.
    Abrir_Comprimentos_do_Item();
}

void TfrmFA_Carregamento_Item::btnCancelar_AlteracoesClick()
{
    // The row still being typed is dropped first; cancelUpdates then undoes the rows already
    // posted locally but not yet sent.
    if (cdsFA_Carregamento_Item_Compr.isEditing())
        cdsFA_Carregamento_Item_Compr.cancel();
    cdsFA_Carregamento_Item_Compr.cancelUpdates();
    Comprimentos_Editados_ = true;
    // The total needs no new count, because it was worked out from the stored rows that are now
    // shown again.
    Habilitar_Comprimentos(false);
}

void TfrmFA_Carregamento_Item::btnExcluir_ComprimentoClick()
{
    if (cdsFA_Carregamento_Item_Compr.isEmpty())
        return;
    const QString comprimento = cdsFA_Carregamento_Item_Compr.fieldByName(QStringLiteral("Compr_Carregamento_Item"))->displayText();
    if (vx::confirmCancel(QStringLiteral("Confirma a exclusão do Comprimento %1 ?").arg(comprimento)) != vx::Answer::Yes)
        return;
    int recusadas = 0;
    try {
        // The row leaves the local dataset first and the server is told by applyUpdates, so a
        // refusal has to be undone locally.
        cdsFA_Carregamento_Item_Compr.deleteRecord();
        recusadas = cdsFA_Carregamento_Item_Compr.applyUpdates(0);
    } catch (const std::exception &) {
        recusadas = 1;
    }
    if (recusadas > 0) {
        cdsFA_Carregamento_Item_Compr.cancelUpdates();
        vx::information(QStringLiteral("Ocorreu um erro ao tentar excluir o Comprimento."));
    }
    // Done after success and failure alike, so the grid, the total and the buttons follow what is
    // stored.
    Abrir_Comprimentos_do_Item();
}

// The results are set as properties before the base closes the window, so they are in place when
// the caller's closing callback reads them.
void TfrmFA_Carregamento_Item::done(int result)
{
    setProperty("ID_Responsavel_Atualizacao", ID_Responsavel_Atualizacao);
    setProperty("Data_Atualizacao", Data_Atualizacao);
    setProperty("Item_Cancelado", Item_Cancelado);
    TfrmPadraoCadastro::done(result);
}

// Other windows open this one by name through the registry, so the text must stay equal to the
// name they ask for.
void registerWindows_UfrmFA_Carregamento_Item()
{
    vx::registerWindow<TfrmFA_Carregamento_Item>(QStringLiteral("TfrmFA_Carregamento_Item"));
}
