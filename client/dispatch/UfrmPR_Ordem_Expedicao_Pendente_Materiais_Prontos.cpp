/*
 * Runs a dialog that lists expedition orders from one client dataset, acts on the current row and
 * hands a choice back to its opener. The constructor builds the widgets and wires the dataset
 * without opening it; showing the dialog reads the inputs, builds the default select and opens the
 * list. From then on the search, the printing and the release go through Reabrir, which runs
 * Sentenca_SQL_Atual again and refreshes the buttons. Server commands travel as small XML
 * documents, and their refusal is shown after the reload. A double-click fills the output fields
 * and accepts, and done copies them into properties before closing the dataset.
 */
#include "client/dispatch/UfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos.h"

#include "client/dispatch/UfrmProcura_PR_Ordem_Expedicao.h"
#include "client/dispatch/UrptPR_Expedicao.h"
#include "client/dispatch/UrptPR_Expedicao_Detalhado.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/EMail.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDomDocument>
#include <QLabel>
#include <QShowEvent>
#include <QToolButton>

namespace pendentes_expedicao {

// Behaviour 87 prints expedition orders.
const QColor kImpressa(Qt::cyan);

// One grid column as plain literals. The constructor reads Campo and Formato as Latin-1 but Titulo
// as UTF-8, so accented text belongs in Titulo alone.
struct Coluna {
    const char *Campo;
    const char *Titulo;
    const char *Formato;
};

// The order of these rows is the order of the grid's columns. Campo has to match a field of the
// select or one of the two calculated fields, Numero_Pedido_Venda and Numero_Pedido_Venda_Item,
// which the constructor adds to the dataset.
const Coluna kColunas[] = {
    {"ID_Expedicao", "O.E.", ""},
    {"Nome_Fantasia", "Terceiro / Cliente", ""},
    {"Numero_de_Lote", "Lote", ""},
    {"Descricao_Lote", "Descrição Lote", ""},
    {"Codigo_Material_no_Cliente", "Cod.Material Cliente", ""},
    {"Quantidade_Liberada", "Qtde. Liberada", "###,##0.000"},
    {"Quantidade_Bruta_Liberada", "Qtde. Liber. (Bruta)", "###,##0.000"},
    {"Qtde_Fardos_Liberada", "Fardos", ""},
    {"Qtde_Pecas_Liberada", "Peças", ""},
    {"Data_para_Entrega", "Data p/ Entrega", ""},
    {"Descricao_Tipo_Distribuicao", "Tipo Distribuicao", ""},
    {"Bairro", "Bairro", ""},
    {"Municipio", "Município", ""},
    {"Sigla_Estado", "UF", ""},
    {"Numero_Pedido_Venda", "P.V.", ""},
    {"Numero_Pedido_Venda_Item", "Item", ""},
    {"Data_Entrega_Item_PV", "Entrega", ""},
    {"Descricao_Material_PV", "Material", ""},
    {"Descricao_Entrada_Saida", "Tipo de Saída", ""},
    {"Pedido_Compra_Cliente", "Ped. Compra Cliente", ""},
    {"Empresa_Faturamento", "Faturamento por", ""},
    {"Qtde_Dias_Parado", "Dias Parado", ""},
    {"Descricao_Localizacao", "Localização", ""},
};

// The sales order's number padded to 6 and its item to 2; empty without a sales order.
void Calcular_Pedido(vx::ClientDataSet &ds)
{
    const vx::Field *pedido = ds.fieldByName(QStringLiteral("ID_Pedido_Venda"));
    const vx::Field *item = ds.fieldByName(QStringLiteral("ID_Pedido_Venda_Item"));
    // Null, zero and negative numbers all count as having no sales order, and both texts then stay
    // empty. With order 123 and item 4 the row shows "000123" and "04".
    const bool tem = !pedido->isNull() && pedido->asInteger() > 0;
    ds.fieldByName(QStringLiteral("Numero_Pedido_Venda"))
        ->setAsString(tem ? Preencher_Zeros_Esquerda(QString::number(pedido->asInteger()), 6) : QString());
    // The item is tested for null on its own, so a row with an order but no item shows the padded
    // order beside an empty item.
    ds.fieldByName(QStringLiteral("Numero_Pedido_Venda_Item"))
        ->setAsString(tem && !item->isNull() ? Preencher_Zeros_Esquerda(QString::number(item->asInteger()), 2) : QString());
}

// Silent when the command was accepted. The callers reload the list first, so the message appears
// over rows that already show what the server holds.
void Mostrar_Recusa(const Resposta_Comando &resposta)
{
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
}

} // namespace pendentes_expedicao

TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos::TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos(QWidget *owner) : QDialog(owner)
{
    using namespace pendentes_expedicao;
    setObjectName(QStringLiteral("frmPR_Ordem_Expedicao_Pendente_Materiais_Prontos"));
    setWindowTitle(QStringLiteral("Ordem Expedição Pendente/Materiais Prontos"));
    resize(1200, 560);
    // Takes the connection from the main window, so frmMain has to exist before this dialog is
    // created. Nothing is opened here; the select comes later, from FormShow.
    cdsPR_Expedicao.bind(frmMain->Conexao(), QStringLiteral("SPR"), QStringLiteral("dspPR_Expedicao"));
    // The sizes 6 and 2 match the padding done in Calcular_Pedido; a wider padding there needs a
    // wider field here.
    cdsPR_Expedicao.addCalculatedField(QStringLiteral("Numero_Pedido_Venda"), vx::FieldType::String, 6);
    cdsPR_Expedicao.addCalculatedField(QStringLiteral("Numero_Pedido_Venda_Item"), vx::FieldType::String, 2);
    cdsPR_Expedicao.onCalcFields = [](vx::ClientDataSet &ds) { Calcular_Pedido(ds); };
    // Habilitar_Botoes uses button pointers that are still null at this point. That holds as long
    // as the dataset stays closed until the toolbar below has been built.
    cdsPR_Expedicao.afterScroll = [this](vx::ClientDataSet &) { Habilitar_Botoes(); };
    dsPR_Expedicao.setDataSet(&cdsPR_Expedicao);
    dsPR_Expedicao.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto barra = form.toolBar(QStringLiteral("ToolBar1"));
    btnPrimeiro = barra.button(QStringLiteral("btnPrimeiro"), QStringLiteral("primeiro"), QStringLiteral("Primeiro"),
                               [this] { cdsPR_Expedicao.first(); });
    btnAnterior = barra.button(QStringLiteral("btnAnterior"), QStringLiteral("anterior"), QStringLiteral("Anterior"),
                               [this] { cdsPR_Expedicao.prior(); });
    btnProximo = barra.button(QStringLiteral("btnProximo"), QStringLiteral("proximo"), QStringLiteral("Próximo"),
                              [this] { cdsPR_Expedicao.next(); });
    btnUltimo = barra.button(QStringLiteral("btnUltimo"), QStringLiteral("ultimo"), QStringLiteral("Último"),
                             [this] { cdsPR_Expedicao.last(); });
    barra.separator();
    btnFiltrar = barra.button(QStringLiteral("btnFiltrar"), QStringLiteral("filtrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    btnImprimir = barra.button(QStringLiteral("btnImprimir"), QStringLiteral("imprimir"), QStringLiteral("Imprimir"),
                               [this] { btnImprimirClick(); });
    barra.separator();
    btnPedidoItem = barra.button(QStringLiteral("btnPedidoItem"), QStringLiteral("pedido_venda"), QStringLiteral("Visualizar Pedido de Venda"),
                                 [this] { btnPedidoItemClick(); });
    btnTerceiro = barra.button(QStringLiteral("btnTerceiro"), QStringLiteral("cliente"), QStringLiteral("Terceiro"), [this] { btnTerceiroClick(); });
    btnEnviar_Email = barra.button(QStringLiteral("btnEnviar_Email"), QStringLiteral("enviar"), QStringLiteral("Enviar E-Mail"),
                                   [this] { btnEnviar_EmailClick(); });

    // The legend of the issued orders' colour.
    auto legenda = form.row();
    // The legend square takes its colour from the same constant as the grid's row painting, so a
    // change to kImpressa keeps the two in step.
    auto *caixa = legenda.add(QStringLiteral("shpImpressa"), new QLabel, QStringLiteral("Ordem de Expedição Impressa"));
    caixa->setFixedSize(14, 14);
    caixa->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(kImpressa.name()));
    legenda.add(QStringLiteral("lblImpressa"), new QLabel(QStringLiteral("Ordem de Expedição Impressa")));
    legenda.stretch();

    grdPR_Expedicao = form.add(QStringLiteral("grdPR_Expedicao"), new vx::DBGrid(&dsPR_Expedicao), QStringLiteral("Ordens de Expedição"));
    grdPR_Expedicao->setReadOnly(true);
    grdPR_Expedicao->setConfirmDelete(false);
    grdPR_Expedicao->setSelectionBehavior(QAbstractItemView::SelectRows);
    std::vector<vx::DBGridColumn> colunas;
    // Copies the literal table into the grid's own column type. Columns are marked read-only one
    // by one, in addition to the grid as a whole.
    for (const Coluna &c : kColunas) {
        vx::DBGridColumn coluna;
        coluna.fieldName = QString::fromLatin1(c.Campo);
        coluna.title = QString::fromUtf8(c.Titulo);
        coluna.displayFormat = QString::fromLatin1(c.Formato);
        coluna.readOnly = true;
        colunas.push_back(coluna);
    }
    grdPR_Expedicao->setColumns(std::move(colunas));
    grdPR_Expedicao->onTitleClick = [this](vx::Field *f) { grdPR_ExpedicaoTitleClick(f); };
    grdPR_Expedicao->onDoubleClick = [this] { vx::guarded([this] { grdPR_ExpedicaoDblClick(); }); };
    // The value is read by the painted cell's row and not from the dataset's current record, which
    // is a different row for most of the painting. As the test depends on the row alone, the whole
    // line gets the colour. Ordem_de_Expedicao_Emitida is not a column of the grid, yet the select
    // still has to bring it.
    grdPR_Expedicao->onCellStyle = [this](const vx::DBGridCell &cell, vx::DBGridCellStyle &estilo) {
        if (grdPR_Expedicao->valueAt(cell.row, QStringLiteral("Ordem_de_Expedicao_Emitida")).toString() == QLatin1String("S")) {
            estilo.background = kImpressa;
            estilo.foreground = QColor(Qt::black);
        }
    };

    // Both menu actions are created whatever the mode, because the inputs are not known until the
    // dialog is shown; FormShow then makes one visible and hides the other.
    mn_Imprimir_Ordem_de_Expedicao = new QAction(QStringLiteral("Imprimir Ordem de Expedição"), this);
    mn_Imprimir_Ordem_de_Expedicao->setObjectName(QStringLiteral("mn_Imprimir_Ordem_de_Expedicao"));
    connect(mn_Imprimir_Ordem_de_Expedicao, &QAction::triggered, this, [this] { vx::guarded([this] { mn_Imprimir_Ordem_de_ExpedicaoClick(); }); });
    mnLiberar_Expedicao = new QAction(QStringLiteral("Liberar Expedição"), this);
    mnLiberar_Expedicao->setObjectName(QStringLiteral("mnLiberar_Expedicao"));
    connect(mnLiberar_Expedicao, &QAction::triggered, this, [this] { vx::guarded([this] { mnLiberar_ExpedicaoClick(); }); });
    grdPR_Expedicao->addAction(mn_Imprimir_Ordem_de_Expedicao);
    grdPR_Expedicao->addAction(mnLiberar_Expedicao);
    // With this policy Qt builds the context menu from the actions added to the grid, so no menu
    // object or handler is needed.
    grdPR_Expedicao->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// ---- Showing ----

void TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Going on would clear the outputs and reload the list under the user.
    if (event->spontaneous())
        return;
    // Runs at each show made by the program and not in the constructor, since openers set the
    // inputs after creation.
    vx::guarded([this] { FormShow(); });
    // The normal mode opens on an empty list and asks for the search once.
    if (!Pesquisa_Inicial_Feita_ && !Seleciona_Aguardando_Liberacao_Credito) {
        // Set before the search opens, so a search that fails or is closed without a choice is not
        // asked for again when the same dialog is shown another time.
        Pesquisa_Inicial_Feita_ = true;
        vx::guarded([this] { btnFiltrarClick(); });
    }
}

// Moves the inputs left as properties on the window into the fields of the same names. FormShow
// calls it first, because the menu, the selection mode and the default select depend on these
// values.
void TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos::Ler_Propriedades()
{
    vx::takeProperty(this, "Seleciona_Aguardando_Liberacao_Credito", Seleciona_Aguardando_Liberacao_Credito);
    vx::takeProperty(this, "Habilitar_Selecao_de_Multiplas_Linhas", Habilitar_Selecao_de_Multiplas_Linhas);
    vx::takeProperty(this, "Nao_Listar_Itens_em_Carregamento", Nao_Listar_Itens_em_Carregamento);
}

void TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos::FormShow()
{
    Ler_Propriedades();
    // Clears what an earlier show may have left, so closing without a double-click hands back
    // zeros and empty texts and not an old choice.
    Limpar_Saidas();
    grdPR_Expedicao->setMultiSelect(Habilitar_Selecao_de_Multiplas_Linhas);
    // The two modes exclude each other: printing one order's sheet belongs to the normal mode,
    // releasing belongs to the credit mode.
    mn_Imprimir_Ordem_de_Expedicao->setVisible(!Seleciona_Aguardando_Liberacao_Credito);
    mnLiberar_Expedicao->setVisible(Seleciona_Aguardando_Liberacao_Credito);
    // Built after the inputs are read, because the credit flag picks the status filter. The
    // default is kept apart from the current select so that btnFiltrarClick can fall back to it.
    Sentenca_SQL_Padrao = Montar_Sentenca_Padrao();
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir();
}

// Joins text fragments that begin with "and", so Sentenca_Detalhada has to end inside a Where
// clause, and the Order By must stay the last piece. An order whose loading items all have status
// 2 is still listed; one item with another status is enough to leave it out. In the normal mode
// ID_Expedicao = 0 is what keeps the first list empty until a search replaces the select.
QString TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos::Montar_Sentenca_Padrao() const
{
    // Orders in a live loading are always left out; the normal mode starts empty.
    return TfrmProcura_PR_Ordem_Expedicao::Sentenca_Detalhada(true)
           + QStringLiteral(" and Not Exists (Select 1 From FA_Carregamento_Item CI Where CI.ID_Expedicao = A.ID_Expedicao"
                            " and CI.ID_Status_Carregamento_Item <> 2)")
           + (Seleciona_Aguardando_Liberacao_Credito ? QStringLiteral(" and A.ID_Status_Expedicao = 4")
                                                     : QStringLiteral(" and A.ID_Status_Expedicao = 1 and A.ID_Expedicao = 0"))
           + QStringLiteral(" and A.Quantidade_Liberada > 0 Order By Nome_Fantasia, A.Data_para_Entrega");
}

// Used at show time and again at the start of a double-click, so the outputs of the single mode
// and of the multiple mode are not mixed.
void TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos::Limpar_Saidas()
{
    ID_Expedicao_Selecionada = 0;
    ID_Ordens_de_Expedicao_Selecionadas.clear();
    Serie_Lote_Selecionado.clear();
    ID_Lote_Selecionado = 0;
    ID_Almoxarifado_Selecionado = 0;
    ID_Terceiro_Selecionado = 0;
    Quantidade_Liberada_Selecionada = vx::Decimal();
    Quantidade_Bruta_Liberada_Selecionada = vx::Decimal();
}

// ---- Handlers ----

void TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos::btnFiltrarClick()
{
    // The mode flags are passed on so the search can work under the same restrictions as this
    // window.
    TfrmProcura_PR_Ordem_Expedicao procura(this);
    procura.Retornar_Campos_Detalhados = true;
    procura.Seleciona_Aguardando_Liberacao_Credito = Seleciona_Aguardando_Liberacao_Credito;
    procura.Nao_Listar_Itens_em_Carregamento = Nao_Listar_Itens_em_Carregamento;
    vx::showModal(procura);
    const QString sentenca = procura.Sentenca_SQL.trimmed();
    // The returned text decides, not the dialog's result code. When it is blank the default select
    // comes back, which in the normal mode means an empty list even if an earlier search had
    // filled it.
    Sentenca_SQL_Atual = sentenca.isEmpty() ? Sentenca_SQL_Padrao : sentenca;
    Reabrir();
}

void TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos::btnImprimirClick()
{
    if (!Tem_Linha())
        return;
    // The report receives the window's own dataset, so it prints the rows now in the list,
    // whatever search produced them.
    TrptPR_Expedicao lista(cdsPR_Expedicao, this);
    lista.Nome_Empresa = frmMain->Nome_Empresa_Atual;
    lista.Visualizar();
}

void TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos::mn_Imprimir_Ordem_de_ExpedicaoClick()
{
    // Without a row there is nothing to check: the refusal comes first.
    if (!Tem_Linha()) {
        vx::information(QStringLiteral("Impossível realizar esta operação!"));
        return;
    }
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Imprimir_OE, false)) {
        vx::information(QStringLiteral("Você não tem permissão para Imprimir Ordens de Expedição!"));
        return;
    }
    // Tested on the value loaded with the list. A search can bring rows of other statuses, so the
    // menu being visible does not prove that the current row has status 1.
    if (Inteiro("ID_Status_Expedicao") != 1) {
        vx::information(QStringLiteral("Somente Ordens de Expedição Aguardando Execução podem ser impressas!"));
        return;
    }
    // The block is read from the third-party table at this moment and not from the list, so a
    // block set after the list was loaded still stops the printing.
    const qint64 cliente = Inteiro("Pedido_ID_Terceiro");
    if (Select_Generico_Valor_Geral(QStringLiteral("Select Bloqueado_Producao From PG_Terceiro Where ID_Terceiro = %1")
                                        .arg(vx::sqlNumber(cliente)))
            .trimmed()
        == QLatin1String("S")) {
        vx::information(QStringLiteral("Cliente bloqueado pelo Crédito!"));
        return;
    }
    const qint64 pedido = Inteiro("ID_Pedido_Venda"), item = Inteiro("ID_Pedido_Venda_Item");
    const vx::Field *entrega = cdsPR_Expedicao.fieldByName(QStringLiteral("Data_Entrega_Item_PV"));
    // The delivery is identified by order, item and date together. If one of the three is missing
    // there is no delivery to look up, and the check is skipped so that orders without a sales
    // order can be printed.
    if (pedido > 0 && item > 0 && !entrega->isNull()) {
        const QString bloqueadas = Select_Generico_Valor_SVD(
            QStringLiteral("Select Count(*) From VD_Pedido_Item_Entrega Where ID_Pedido_Venda = %1 and ID_Pedido_Venda_Item = %2"
                           " and Data_Entrega_Item_PV = %3 and ID_Status_PV_Item_Entrega In (2, 3)")
                .arg(vx::sqlNumber(pedido), vx::sqlNumber(item), vx::sqlDate(entrega->asDateTime().date())));
        // One delivery in status 2 or 3 is enough to refuse. The count is compared as a number
        // because the query helper returns text.
        if (vx::strToIntDef(bloqueadas.trimmed(), 0) > 0) {
            vx::information(QStringLiteral("PV/Item/Entrega em status que impede a impressão da ordem de expedição!"));
            return;
        }
    }
    // Kept before the preview and the reload, since the command needs this order's number and
    // Reabrir needs it again to find the row after the dataset has been reopened.
    const int ordem = int(Inteiro("ID_Expedicao"));
    {
        // The inner block ends the report's life before the command goes out and before the
        // dataset it was filled from is reopened.
        TrptPR_Expedicao_Detalhado folha(this);
        folha.Preencher(cdsPR_Expedicao);
        folha.Visualizar();
    }
    // Closing the preview issues the floor copy: the order is marked, printed or not.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("alterar_ordem_de_expedicao_emitida"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_expedicao"), QString::number(ordem));
    Adicionar_Elemento_XML(comando, QStringLiteral("ordem_de_expedicao_emitida"), QStringLiteral("S"));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SPR, comando);
    // The reload comes before the refusal message and gets the order's number, so the user stays
    // on the same order when the current select still returns it.
    Reabrir(ordem);
    pendentes_expedicao::Mostrar_Recusa(resposta);
}

void TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos::mnLiberar_ExpedicaoClick()
{
    if (!Tem_Linha()) {
        vx::information(QStringLiteral("Impossível realizar esta operação!"));
        return;
    }
    // Asked after the row test and before anything is built, so answering no leaves both the
    // server and the list as they were.
    if (!vx::confirm(QStringLiteral("Confirma liberação para expedição?")))
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("liberar_expedicao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_expedicao"), QString::number(Inteiro("ID_Expedicao")));
    // Unlike the printing, the reload that follows gets no order number, so it does not try to
    // return to the row that was just handled.
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SPR, comando);
    // The list shows what the server stored either way; a refusal is also said.
    Reabrir();
    pendentes_expedicao::Mostrar_Recusa(resposta);
}

void TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos::btnPedidoItemClick()
{
    if (!Tem_Linha() || Inteiro("ID_Pedido_Venda") == 0)
        return;
    // The order and item are read again from PR_Expedicao by the expedition number, so the window
    // opens on the stored link and not on the values loaded with the list.
    const Vetor_Dinamico_Padrao l = Select_Generico_Linha_SFA(
        QStringLiteral("Select ID_Pedido_Venda, ID_Pedido_Venda_Item From PR_Expedicao Where ID_Expedicao = %1")
            .arg(vx::sqlNumber(Inteiro("ID_Expedicao"))));
    // Fewer than two values means the query found no usable row; without this test the reads of
    // positions 0 and 1 below could go past the end.
    if (l.size() < 2)
        return;
    const int pedido = int(vx::strToIntDef(l.at(0).trimmed(), 0)), item = int(vx::strToIntDef(l.at(1).trimmed(), 0));
    // The setup lambda captures the local numbers by reference, so it has to run before this
    // method returns.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Pedido_Venda_Item"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Pedido_Venda", pedido);
        janela.setProperty("ID_Pedido_Venda_Item", item);
        janela.setProperty("Pagina_Padrao", QStringLiteral("tbsFormulario"));
        janela.setProperty("Exibir_Observacao_PV", true);
    });
}

void TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos::btnTerceiroClick()
{
    if (!Tem_Linha())
        return;
    // The processing third party comes first and the sales order's customer is the fallback. With
    // 57 and 12 the window opens on 57; with a null or 0 in the first field it opens on 12.
    qint64 terceiro = Inteiro("ID_Terceiro_Processo");
    if (terceiro <= 0)
        terceiro = Inteiro("Pedido_ID_Terceiro");
    const QString sentenca = QStringLiteral("Select * From PG_Terceiro Where ID_Terceiro = %1 and ID_Empresa = %2")
                                 .arg(vx::sqlNumber(terceiro), vx::sqlNumber(frmMain->Empresa_Atual));
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Terceiro"), this,
                                        [&](QWidget &janela) { janela.setProperty("Sentenca_SQL_Atual", sentenca); });
}

void TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos::btnEnviar_EmailClick()
{
    vx::ClientDataSet &ds = cdsPR_Expedicao;
    // Tested before the walk, so an empty list gives a message and no mail draft.
    if (!ds.active() || ds.isEmpty()) {
        vx::information(QStringLiteral("Não existe itens a serem enviados!"));
        return;
    }
    const auto texto = [&](const char *campo) { return Texto(campo); };
    // The body covers the whole list and not just the selected rows. Order 123 with item 4 is
    // written as "000123/04"; a row without a sales order gives "000000/00" here, because Inteiro
    // turns null into 0, whereas the grid leaves those columns empty.
    QString corpo = QStringLiteral("Materiais Prontos: \r");
    for (ds.first(); !ds.eof(); ds.next())
        corpo += QStringLiteral("\rCliente: ") + texto("Nome_Fantasia") + QStringLiteral("\r")
                 + QStringLiteral("PV/Item - Entrega: ") + Preencher_Zeros_Esquerda(QString::number(Inteiro("ID_Pedido_Venda")), 6)
                 + QStringLiteral("/") + Preencher_Zeros_Esquerda(QString::number(Inteiro("ID_Pedido_Venda_Item")), 2)
                 + QStringLiteral(" - ") + texto("Data_Entrega_Item_PV") + QStringLiteral("\r") + QStringLiteral("Data para Entrega: ")
                 + texto("Data_para_Entrega") + QStringLiteral("\r") + QStringLiteral("Material PV - Lote - Qtde.: ")
                 + texto("Descricao_Material_PV") + QStringLiteral(" - ") + texto("Numero_de_Lote") + QStringLiteral(" - ")
                 + texto("Quantidade_Liberada") + QStringLiteral(" TON\r");
    // The walk ends past the last row. Going back to the first gives the grid and the buttons a
    // current record again, though not the one that was current before.
    ds.first();
    TEMail_Rascunho rascunho;
    rascunho.Corpo = corpo;
    rascunho.Assunto = QStringLiteral("Materiais Prontos");
    rascunho.Mais_Destinatarios = true;
    // The draft is just a starting point: the subject, text and recipients sent below are those
    // that come back from the editor, so the user's changes count.
    const TEMail_Escrito escrito = Escrever_EMail(this, rascunho);
    if (!escrito.Enviado())
        return;
    Enviar_EMail_Entidades(escrito.Assunto, escrito.Texto, false, false, escrito.Destinatarios({}));
}

void TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos::grdPR_ExpedicaoTitleClick(vx::Field *Campo)
{
    // The two sales order columns are calculated on the client, so a click on their titles does
    // nothing. A null field is ignored as well.
    if (Campo && !Campo->isCalculated())
        vx::DBGrid::sortByField(Campo);
}

void TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos::grdPR_ExpedicaoDblClick()
{
    vx::ClientDataSet &ds = cdsPR_Expedicao;
    if (!ds.active() || ds.isEmpty())
        return;
    // Starts from empty outputs, then fills those of the active mode: the single mode sets the
    // fields of one order, the multiple mode sets the id text.
    Limpar_Saidas();
    if (!Habilitar_Selecao_de_Multiplas_Linhas) {
        ID_Expedicao_Selecionada = int(Inteiro("ID_Expedicao"));
        Serie_Lote_Selecionado = Texto("Serie_Lote").trimmed();
        ID_Lote_Selecionado = Inteiro("ID_Lote");
        ID_Almoxarifado_Selecionado = int(Inteiro("ID_Almoxarifado"));
        ID_Terceiro_Selecionado = Inteiro("ID_Terceiro");
        Quantidade_Liberada_Selecionada = ds.fieldByName(QStringLiteral("Quantidade_Liberada"))->asDecimal();
        Quantidade_Bruta_Liberada_Selecionada = ds.fieldByName(QStringLiteral("Quantidade_Bruta_Liberada"))->asDecimal();
    } else if (!grdPR_Expedicao->selectedBookmarks().empty()) {
        // In list order, whatever order the rows were picked in.
        QStringList ids;
        // The walk moves the current record, so the position is saved first and restored after the
        // loop. With rows 12, 15 and 18 in the list, and 18 picked before 12, the result is "12,
        // 18".
        const vx::Bookmark atual = ds.bookmark();
        for (ds.first(); !ds.eof(); ds.next())
            if (grdPR_Expedicao->isSelected(ds.bookmark()))
                ids << QString::number(Inteiro("ID_Expedicao"));
        ds.gotoBookmark(atual);
        ID_Ordens_de_Expedicao_Selecionadas = ids.join(QStringLiteral(", "));
    }
    // Comes last because accept leads to done, which copies the outputs and closes the dataset. In
    // the multiple mode the dialog also accepts with no row selected, and the id text is then
    // empty.
    accept();
}

// Runs after each scroll and at the end of Reabrir. Inteiro gives 0 for a null third party, so
// such rows keep the sales order button enabled.
void TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos::Habilitar_Botoes()
{
    const bool linha = Tem_Linha();
    btnImprimir->setEnabled(linha);
    btnTerceiro->setEnabled(linha);
    // The sales order item is not this order's to show when a processing third party owns it.
    btnPedidoItem->setEnabled(linha && Inteiro("ID_Terceiro_Processo") <= 0);
}

void TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos::done(int result)
{
    // QDialog sends both accept and reject through done, so the properties are written however the
    // dialog ends. They are set before QDialog::done, which ends the modal loop, so the opener
    // finds them ready.
    setProperty("ID_Expedicao_Selecionada", ID_Expedicao_Selecionada);
    setProperty("ID_Ordens_de_Expedicao_Selecionadas", ID_Ordens_de_Expedicao_Selecionadas);
    setProperty("Serie_Lote_Selecionado", Serie_Lote_Selecionado);
    setProperty("ID_Lote_Selecionado", ID_Lote_Selecionado);
    setProperty("ID_Almoxarifado_Selecionado", ID_Almoxarifado_Selecionado);
    setProperty("ID_Terceiro_Selecionado", ID_Terceiro_Selecionado);
    setProperty("Quantidade_Liberada_Selecionada", Quantidade_Liberada_Selecionada.toString());
    setProperty("Quantidade_Bruta_Liberada_Selecionada", Quantidade_Bruta_Liberada_Selecionada.toString());
    // The outputs are already copies, so closing the dataset loses nothing; the next show opens it
    // again through FormShow.
    cdsPR_Expedicao.close();
    QDialog::done(result);
}

// ---- Private routines ----

void TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos::Reabrir(int ID_Expedicao)
{
    Reabrir_Tabela(cdsPR_Expedicao, Sentenca_SQL_Atual);
    if (ID_Expedicao > 0)
        cdsPR_Expedicao.locate(QStringLiteral("ID_Expedicao"), vx::Value(qint64(ID_Expedicao)));
    // Called directly so the buttons also match the list when it comes back empty and there is no
    // row to scroll to.
    Habilitar_Botoes();
}

bool TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos::Tem_Linha() const
{
    // The order matters: the dataset is asked whether it is empty once it is known to be open.
    return cdsPR_Expedicao.active() && !cdsPR_Expedicao.isEmpty();
}

QString TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos::Texto(const char *Campo) const
{
    // Uses findField, so a column absent from the current select gives an empty text and not an
    // error. The select may come from the search dialog, and its columns can differ.
    const vx::Field *f = cdsPR_Expedicao.findField(QString::fromLatin1(Campo));
    return f ? f->displayText() : QString();
}

qint64 TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos::Inteiro(const char *Campo) const
{
    const vx::Field *f = cdsPR_Expedicao.findField(QString::fromLatin1(Campo));
    // A missing field, a null value and an empty list all give 0, which the callers treat as
    // "none". Code that must tell a stored 0 from a null has to read the field itself.
    return f && !f->isNull() && Tem_Linha() ? f->asInteger() : 0;
}

void registerWindows_UfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos()
{
    // The text is the key under which other windows ask the registry for this dialog; it has to
    // stay equal to the name they pass.
    vx::registerWindow<TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos>(
        QStringLiteral("TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos"));
}
