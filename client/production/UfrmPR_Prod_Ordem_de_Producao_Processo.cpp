/*
 * Shows one process of a production order with its destinations, and records what the operator
 * produces on it. showEvent takes the opener's properties and calls FormShow, which opens the
 * process dataset, then the destination dataset that depends on it, and builds one panel per
 * destination row. There is no save button: leaving an input sends its values through Enviar,
 * which shows any refusal and tells the caller whether the command was taken. The buttons work on
 * the current row of the process dataset to open the events, inspection and finishing dialogs,
 * insert a by-product or exchange files with the machine. Closing passes through done, which first
 * takes the focus off the active input so that its value is sent too.
 */
#include "client/production/UfrmPR_Prod_Ordem_de_Producao_Processo.h"

#include "client/production/Producao_Arquivos_Maquina.h"
#include "client/production/Producao_Comandos.h"
#include "client/production/Producao_Eventos.h"
#include "client/production/Producao_Sql.h"
#include "client/production/UfrmPR_Ordem_Producao_Processo_Evento.h"
#include "client/production/UfrmPR_Ordem_Producao_Processo_Inspecao.h"
#include "client/production/UfrmPR_Prod_Data_Hora_Finalizacao_Processo.h"
#include "client/production/UfrmPR_Prod_Lancto_Qtde_Produzida.h"
#include "client/production/UfrmPR_Seleciona_Sucata.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDateEdit>
#include <QDir>
#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <tuple>

namespace {

const QString kChao_Formato_Qtde = QStringLiteral("#####0.000");
const QString kChao_Formato_Peso = QStringLiteral("#,###,0.000");
const QString kChao_Formato_Inteiro = QStringLiteral("#,###,0");
// The product group that by-products are chosen from. The subgroup below it is left out of that
// choice and is also exempt from the check on third-party lots.
constexpr int kChao_Grupo_SubProduto = 6;
constexpr int kChao_SubGrupo_Sucata_Terceiros = 9;

// A caption and its value, side by side in a panel's grid; both are emptied together where the
// value has nothing to show.
struct TItem_Painel {
    QLabel *Legenda = nullptr, *Valor = nullptr;
    // An empty text clears the caption for good: a later call with a value does not bring it back.
    // This suits panels that are built once per row and not refilled.
    void Mostrar(const QString &Texto)
    {
        Valor->setText(Texto);
        if (Texto.isEmpty())
            Legenda->clear();
    }
};

// The labels are created without a parent; the layout gives them one when they are added, so the
// row must already belong to a panel. The two object names share the same ending, for example
// "lblLegenda_Qtde01" and "lblQtde01".
TItem_Painel itemPainel(QBoxLayout *linha, const QString &nome, const QString &legenda)
{
    TItem_Painel item{new QLabel(legenda), new QLabel()};
    item.Legenda->setObjectName(QStringLiteral("lblLegenda_") + nome);
    item.Valor->setObjectName(QStringLiteral("lbl") + nome);
    item.Legenda->setBuddy(item.Valor);
    linha->addWidget(item.Legenda);
    linha->addWidget(item.Valor);
    linha->addSpacing(14);
    return item;
}

// Null, zero and negative quantities show as an empty text, so the operator does not read a
// missing figure as a real zero.
QString qtdeOuVazio(const vx::Field *f)
{
    return !f->isNull() && f->asDecimal() > vx::Decimal() ? vx::formatFloat(kChao_Formato_Qtde, f->asDecimal()) : QString();
}

QString inteiroOuVazio(const vx::Field *f) { return !f->isNull() && f->asInteger() >= 1 ? QString::number(f->asInteger()) : QString(); }

// The own sales item's value when it has one, else the next item's.
QString proprioOuProximo(const vx::Field *proprio, const vx::Field *proximo)
{
    // A value made of blanks counts as missing, so it does not hide the value of the next item.
    if (!proprio->isNull() && !proprio->asString().trimmed().isEmpty())
        return proprio->asString().trimmed();
    return proximo->isNull() ? QString() : proximo->asString().trimmed();
}

vx::Decimal decimalOuZero(const vx::Field *f) { return f->isNull() ? vx::Decimal() : f->asDecimal(); }

// "1,95 à 2,10": the nominal dimension less the lower tolerance, and plus the upper one.
QString faixaTolerancia(const vx::Field *nominal, const vx::Field *minimo, const vx::Field *maximo)
{
    // The range is left out only when neither tolerance is above zero. One is enough: a nominal
    // 2.00 with no lower tolerance and an upper one of 0.10 gives "2,00 à 2,10".
    if (decimalOuZero(minimo) <= vx::Decimal() && decimalOuZero(maximo) <= vx::Decimal())
        return {};
    const vx::Decimal n = decimalOuZero(nominal);
    return vx::formatFloat(QStringLiteral("#####0.00"), n - decimalOuZero(minimo)) + QStringLiteral(" à ")
           + vx::formatFloat(QStringLiteral("#####0.00"), decimalOuZero(maximo) + n);
}

// Returned without a parent; the layout the caller adds it to takes care of that. The object name
// matters, since FormShow's panels derive the caption name from it and the focus handler stores it
// in Nome_Campo_Ativo.
vx::DBCalcEdit *entradaProducao(const QString &nome, const QString &formato)
{
    auto *e = new vx::DBCalcEdit();
    e->setObjectName(nome);
    e->setDisplayFormat(formato);
    // As wide as the largest weight the operator types ("99.999,999").
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("99.999,999")) + 24);
    return e;
}

} // namespace

// ---- Creation ----

TfrmPR_Prod_Ordem_de_Producao_Processo::TfrmPR_Prod_Ordem_de_Producao_Processo(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPR_Prod_Ordem_de_Producao_Processo"));
    setWindowTitle(QStringLiteral("Produção Ordem de Producao Processo"));
    resize(1100, 740);

    vx::FormBuilder form(this);
    lblTitulo = form.label(QStringLiteral("lblTitulo"), QString());
    QFont grande = lblTitulo->font();
    grande.setPointSize(grande.pointSize() + 4);
    grande.setBold(true);
    lblTitulo->setFont(grande);

    auto cabecalho = form.group(QStringLiteral("gbProcesso"), QStringLiteral("Processo"));
    // Drops the "lbl" prefix to name the caption after its value: "lblLote" gives
    // "lblLegenda_Lote". A name without a three-letter prefix would lose its first letters.
    const auto par = [](vx::FormBuilder &linha, const QString &nome, const QString &legenda) {
        QLabel *rotulo = linha.label(QStringLiteral("lblLegenda_") + nome.mid(3), legenda);
        QLabel *valor = linha.label(nome, QString());
        rotulo->setBuddy(valor);
        return valor;
    };
    auto l1 = cabecalho.row();
    lblLote = par(l1, QStringLiteral("lblLote"), QStringLiteral("Lote: "));
    lblFornecedor = par(l1, QStringLiteral("lblFornecedor"), QStringLiteral("Fornecedor  do Lote: "));
    l1.stretch();
    auto l2 = cabecalho.row();
    lblProcesso = par(l2, QStringLiteral("lblProcesso"), QStringLiteral("Processo: "));
    lblLocal = par(l2, QStringLiteral("lblLocal"), QStringLiteral("Local: "));
    lblQtde_Atual = par(l2, QStringLiteral("lblQtde_Atual"), QStringLiteral("Qtde. Atual: "));
    lblQtde_Processo = par(l2, QStringLiteral("lblQtde_Processo"), QStringLiteral("Qtde. Processo: "));
    l2.stretch();
    auto l3 = cabecalho.row();
    lblRecurso = par(l3, QStringLiteral("lblRecurso"), QStringLiteral("Recurso:"));
    lblPuxadas = par(l3, QStringLiteral("lblPuxadas"), QStringLiteral("Puxadas:"));
    lblDiametro_Interno = par(l3, QStringLiteral("lblDiametro_Interno"), QStringLiteral("Diâm. Interno:"));
    lblAltura = par(l3, QStringLiteral("lblAltura"), QStringLiteral("Altura:"));
    edtQtde_Materia_Prima = l3.field(QStringLiteral("Qtde Matéria-Prima:"), QStringLiteral("edtQtde_Materia_Prima"),
                                     entradaProducao(QStringLiteral("edtQtde_Materia_Prima"), kChao_Formato_Peso));
    // Leaving the box is what sends the raw material quantity; no button does it.
    vx::onFocusOut(edtQtde_Materia_Prima, [this] { edtQtde_Materia_PrimaExit(); });
    l3.stretch();

    auto rolagem = form.scrolled(QStringLiteral("sbDestinos"));
    auto *conteudo = rolagem.add(QStringLiteral("pnlDestinos"), new QWidget());
    // This layout holds the destination panels, then the footer, then a stretch.
    // Montar_Painel_Destino inserts each panel at the footer's position, so the footer has to be
    // in place before the first panel is built.
    Destinos_ = new QVBoxLayout(conteudo);
    Destinos_->setContentsMargins(0, 0, 0, 0);
    Rodape_ = new QWidget();
    Rodape_->setObjectName(QStringLiteral("pnlRodape"));
    auto *rodape = new QHBoxLayout(Rodape_);
    rodape->setContentsMargins(0, 0, 0, 0);
    lblCaption_Observacao = new QLabel(QStringLiteral("OBS.: "));
    lblCaption_Observacao->setObjectName(QStringLiteral("lblCaption_Observacao"));
    lblObservacao = new QLabel();
    lblObservacao->setObjectName(QStringLiteral("lblObservacao"));
    lblObservacao->setWordWrap(true);
    lblCaption_Observacao->setBuddy(lblObservacao);
    btnInserir_SubProduto = new QPushButton(QStringLiteral("&Inserir Sub-Produto"));
    btnInserir_SubProduto->setObjectName(QStringLiteral("btnInserir_SubProduto"));
    // This button is made by hand and not by the form builder, because it sits in the footer
    // inside the scrolled area; its click is therefore connected here, through vx::guarded.
    connect(btnInserir_SubProduto, &QPushButton::clicked, this, [this] { vx::guarded([this] { btnInserir_SubProdutoClick(); }); });
    rodape->addWidget(lblCaption_Observacao);
    rodape->addWidget(lblObservacao, 1);
    rodape->addWidget(btnInserir_SubProduto);
    Destinos_->addWidget(Rodape_);
    Destinos_->addStretch();

    auto botoes = form.row();
    btnEventos_Paradas = botoes.button(QStringLiteral("btnEventos_Paradas"), QStringLiteral("Eventos / Paradas"), [this] { btnEventos_ParadasClick(); });
    btnInspecao_Processo = botoes.button(QStringLiteral("btnInspecao_Processo"), QStringLiteral("&Inspeção Processo"),
                                         [this] { btnInspecao_ProcessoClick(); });
    btnExportar_XML = botoes.button(QStringLiteral("btnExportar_XML"), QStringLiteral("&Exportar"), [this] { btnExportar_XMLClick(); });
    btnExportar_XML->setToolTip(QStringLiteral("Exportação de Arquivo Máquina STAM"));
    btnImportar_XML = botoes.button(QStringLiteral("btnImportar_XML"), QStringLiteral("&Importar"), [this] { btnImportar_XMLClick(); });
    btnImportar_XML->setToolTip(QStringLiteral("Importação de Arquivo Máquina STAM"));
    botoes.stretch();
    btnFinalizacao_Processo = botoes.button(QStringLiteral("btnFinalizacao_Processo"), QStringLiteral("Finalização Processo"),
                                            [this] { btnFinalizacao_ProcessoClick(); });
}

void TfrmPR_Prod_Ordem_de_Producao_Processo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow appends panels and does not remove earlier ones, so running it again when the
    // window system restores the window would duplicate the destinations on screen.
    if (event->spontaneous())
        return;
    // All the properties are taken before FormShow, whose query is filtered by the order and, when
    // one is given, by the process.
    vx::takeProperty(this, "ID_Ordem_Producao", ID_Ordem_Producao);
    vx::takeProperty(this, "ID_Ordem_Producao_Processo", ID_Ordem_Producao_Processo);
    vx::takeProperty(this, "Recurso_Online", Recurso_Online);
    vx::takeProperty(this, "ID_Recurso_Atual", ID_Recurso_Atual);
    // Replaced just when the opener set the property, so a previous window assigned directly to
    // the field is kept. btnInserir_SubProdutoClick depends on it.
    if (const QVariant anterior = vx::takeProperty(this, "Tela_ou_Formulario_Anterior"); anterior.isValid())
        Tela_ou_Formulario_Anterior = anterior.value<QObject *>();
    vx::guarded([this] { FormShow(); });
}

void TfrmPR_Prod_Ordem_de_Producao_Processo::FormShow()
{
    // The left joins keep the process row even when its resource, lot, balance or supplier is
    // missing; those columns then come back null and are shown as empty or zero. Cancelled
    // processes are excluded, and a null status is compared as 0 so that the row is not lost to a
    // comparison with null. The lot balance is matched by warehouse and third party as well as by
    // lot, since one lot may have several balances.
    QString sentenca =
        QStringLiteral(
            "Select A.ID_Ordem_Producao, A.ID_Ordem_Producao_Proc, A.ID_Pedido_Compra, A.Processo_Interno, A.Qtde_Puxadas_Processo,"
            "       A.Diametro_Interno_Processo, A.Altura_Processo, A.Observacao_Processo, A.Data_Previsao_Processo,"
            "       A.Producao_Qtde_Inicial_Lote_Pai, A.Serie_Lote_Pai, A.ID_Lote_Pai, A.ID_Recurso, A.Qtde_Processo_Prod_Lote_Pai,"
            "       B.Descricao_Resumida_Processo, C.Descricao_Resu_Recurso, D.Descricao_Status_Processo, E.Descricao_Lote,"
            "       E.Espessura_Lote, E.Largura_Lote, E.Comprimento_Lote, E.Quantidade_Lote As Quantidade_da_Materia_Prima,"
            "       F.Nome_Fantasia, F.Razao_Social,"
            "       Case When A.Processo_Interno = 'S' Then 'Interno' Else 'Externo' End As Tipo_Processo,"
            "       %1 As Numero_de_Lote_Pai,"
            "       (Select G.Nome_Fantasia From PG_Terceiro G Where G.ID_Terceiro = E.ID_Fornecedor) As Fornecedor,"
            "       A.Qtde_Processo_Prod_Lote_Pai As Soma_Processo, S.Saldo_Atual_Lote, L.Descricao_Localizacao As Localizacao,"
            "       E.Observacao_Lote As Observacao_Lote_Pai"
            "  From PR_Ordem_Producao_Processo A"
            "  Left Join PR_Tipo_Processo B On B.ID_Tipo_Processo = A.ID_Tipo_Processo and B.ID_Empresa = A.ID_Empresa"
            "  Left Join PR_Recurso C On C.ID_Recurso = A.ID_Recurso"
            "  Left Join PR_Status_Processo D On D.ID_Status_Processo = A.ID_Status_Processo"
            "  Left Join CE_Lote E On E.ID_Empresa = A.ID_Empresa and E.Serie_Lote = A.Serie_Lote_Pai and E.ID_Lote = A.ID_Lote_Pai"
            "  Left Join PG_Terceiro F On F.ID_Terceiro = A.ID_Terceiro_Processo"
            "  Left Join CE_Lote_Saldo S On S.ID_Empresa = A.ID_Empresa and S.Serie_Lote = A.Serie_Lote_Pai and S.ID_Lote = A.ID_Lote_Pai"
            "        and S.ID_Almoxarifado = A.ID_Almoxarifado_Pai and S.ID_Terceiro = A.ID_Terceiro_Pai"
            "  Left Join CE_Localizacao L On L.ID_Localizacao = S.ID_Localizacao"
            "  Where A.ID_Empresa = %2    and A.ID_Ordem_Producao = %3    and IsNull(A.ID_Status_Processo, 0) <> %4")
            .arg(Numero_de_Lote_Producao(QStringLiteral("A.Serie_Lote_Pai"), QStringLiteral("A.ID_Lote_Pai")),
                 vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Ordem_Producao), vx::sqlNumber(vx::domain::Status_Processo_OP::Cancelado));
    // Without a process number the query brings the processes of the whole order that are not
    // cancelled. The ordering puts the lowest number first, and the header shows the current row.
    if (ID_Ordem_Producao_Processo > 0)
        sentenca += QStringLiteral("    and A.ID_Ordem_Producao_Proc = ") + vx::sqlNumber(ID_Ordem_Producao_Processo);
    sentenca += QStringLiteral("  Order By A.ID_Ordem_Producao_Proc");
    Abrir_Tabela(cdsPR_Ordem_Producao_Processo, QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao_Processo"), sentenca);

    // Reads from the current row at the moment of the call, so the header texts below depend on
    // the dataset staying where it was opened.
    const auto p = [this](const char *nome) { return cdsPR_Ordem_Producao_Processo.fieldByName(QString::fromLatin1(nome)); };
    const auto texto = [](const vx::Field *f) { return f->isNull() ? QString() : f->asString().trimmed(); };
    // Counts and dimensions that are null, zero or negative leave their label empty.
    const auto inteiroPositivo = [](const vx::Field *f) { return !f->isNull() && f->asInteger() > 0 ? QString::number(f->asInteger()) : QString(); };
    lblTitulo->setText(QStringLiteral("Ordem de Produção : %1/%2").arg(ID_Ordem_Producao).arg(texto(p("ID_Ordem_Producao_Proc"))));
    lblLote->setText(texto(p("Numero_de_Lote_Pai")) + QStringLiteral(" - ") + texto(p("Descricao_Lote")));
    lblFornecedor->setText(texto(p("Fornecedor")));
    lblProcesso->setText(texto(p("Descricao_Resumida_Processo")));
    lblLocal->setText(texto(p("Localizacao")));
    lblQtde_Atual->setText(vx::formatFloat(kChao_Formato_Qtde, decimalOuZero(p("Saldo_Atual_Lote"))));
    lblQtde_Processo->setText(vx::formatFloat(kChao_Formato_Qtde, decimalOuZero(p("Soma_Processo"))));
    lblRecurso->setText(texto(p("Descricao_Resu_Recurso")));
    lblPuxadas->setText(inteiroPositivo(p("Qtde_Puxadas_Processo")));
    lblDiametro_Interno->setText(inteiroPositivo(p("Diametro_Interno_Processo")));
    lblAltura->setText(inteiroPositivo(p("Altura_Processo")));
    const vx::Field *inicial = p("Producao_Qtde_Inicial_Lote_Pai");
    // A null quantity leaves the box empty instead of showing zero, which keeps "never informed"
    // apart from a recorded value.
    edtQtde_Materia_Prima->setValue(inicial->isNull() ? std::optional<vx::Decimal>() : inicial->asDecimal());
    const QString obsProcesso = texto(p("Observacao_Processo")), obsLote = texto(p("Observacao_Lote_Pai"));
    // Either note is enough to show the line, which joins the process note and the parent lot
    // note; with neither, the caption is hidden along with the text.
    const bool comObservacao = !obsProcesso.isEmpty() || !obsLote.isEmpty();
    lblCaption_Observacao->setVisible(comObservacao);
    lblObservacao->setVisible(comObservacao);
    lblObservacao->setText(comObservacao ? obsProcesso + QStringLiteral("; ") + obsLote : QString());

    // Has to come after the process dataset is open, because the destinations are filtered by the
    // process number in its current row.
    Abrir_Processos_Item_Destino();
    Item_Atual = 0;
    Quantidade_Total_Destinos = cdsPR_Ordem_Producao_Proc_Item_Destino.recordCount();
    // Montar_Painel_Destino reads the current row, so the cursor position decides which
    // destination each panel shows.
    for (cdsPR_Ordem_Producao_Proc_Item_Destino.first(); !cdsPR_Ordem_Producao_Proc_Item_Destino.eof();
         cdsPR_Ordem_Producao_Proc_Item_Destino.next())
        Montar_Painel_Destino();
    // The loop leaves the cursor past the last row. Going back to the first lets the import button
    // read the process number from a real row later.
    cdsPR_Ordem_Producao_Proc_Item_Destino.first();
}

void TfrmPR_Prod_Ordem_de_Producao_Processo::Abrir_Processos_Item_Destino()
{
    // H is the sales item of the destination itself and G the item served by the next process; the
    // panels fall back from the first to the second. The destination text depends on the type:
    // type 2 joins the next process's description and its resource with a hyphen, type 3 is a
    // fixed text for stock production, and other types use the recorded description. Cancelled
    // destinations are left out by ID_Resp_Cancelamento. The arguments are %1 the lot number
    // expression, %2 the order, %3 the process (0 when no process row was found) and %4 the
    // cancelled status.
    const QString sentenca =
        QStringLiteral(
            "Select A.ID_Empresa, A.ID_Ordem_Producao, A.ID_Ordem_Producao_Processo, A.ID_Ordem_Producao_Proc_Item,"
            "       A.ID_OP_Proc_Item_Destino, A.ID_Tipo_Destino, B.Descricao_Tipo_Destino,"
            "       Case When A.ID_Tipo_Destino = 2 Then IsNull(J.Descricao_Resumida_Processo, '') + '-' +"
            "              IsNull((Select Max(R.Descricao_Resu_Recurso) From PR_Ordem_Producao_Processo P, PR_Recurso R"
            "                       Where R.ID_Recurso = P.ID_Recurso and P.ID_Ordem_Producao = A.ID_Ordem_Producao"
            "                         and P.Serie_Lote_Pai = A.Serie_Lote_Filho and P.ID_Lote_Pai = A.ID_Lote_Filho"
            "                         and IsNull(P.ID_Status_Processo, 0) <> %4), '')"
            "            When A.ID_Tipo_Destino = 3 Then 'Produção para Estoque'"
            "            Else A.Descricao_Destino End As Descricao_Destino,"
            "       %1 As Lote_Filho, A.Espessura_Lote_Filho, A.Largura_Lote_Filho, A.Compr_Lote_Filho, C.Descricao_Lote, C.ID_Produto,"
            "       A.Qtde_OP_Proc_Item_Destino, A.Qtde_Pecas_OP_ProcItem_Destino, A.Peso_Max_OP_Proc_Item_Destino,"
            "       A.Qtde_Estrados_Necessarios, E.Descricao_Embalagem, D.Descricao_Plano_Corte, D.Observacao_Proc_Item,"
            "       H.Ondulacao_PV, H.Empeno_Lateral_PV, H.Rebarba_PV, H.Superficie_Item_PV, H.Diametro_Interno_Min_PV,"
            "       H.Diametro_Interno_Max_PV, H.Diametro_Externo_Min_PV, H.Diametro_Externo_Max_PV, H.Peso_Maximo_Rolo_PV,"
            "       H.Peso_Maximo_Palete_PV, H.Observacao_PV, H.Aplicacao_Final_PV, H.Descricao_Material_PV,"
            "       G.Ondulacao_PV As Ondulacao_Proximo_Processo, G.Empeno_Lateral_PV As Empeno_Lateral_Proximo_Processo,"
            "       G.Rebarba_PV As Rebarba_Proximo_Processo, G.Descricao_Material_PV As Prox_Proc_Descricao_Material_PV,"
            "       G.Peso_Maximo_Rolo_PV As Prox_Proc_Peso_Maximo_Rolo_PV, K.ID_SubGrupo_Produto, M.Nome_Razao_Representante,"
            "       A.Tolerancia_para_Produto_Final, A.Tolerancia_Espessura_Min, A.Tolerancia_Espessura_Max, A.Tolerancia_Largura_Min,"
            "       A.Tolerancia_Largura_Max, A.Tolerancia_Comprimento_Min, A.Tolerancia_Comprimento_Max, A.Producao_Peso_Liquido,"
            "       A.Producao_Peso_Bruto, A.Producao_Qtde_Fardos, A.Producao_Qtde_Pecas, T.Razao_Social As Nome_do_Cliente,"
            "       G.Codigo_Material_no_Cliente, G.Descricao_Material_Vendido, G.ID_Pedido_Venda, G.ID_Pedido_Venda_Item,"
            "       A.Data_Entrega_Item_PV"
            "  From PR_Ordem_Producao_Proc_Item_Destino A"
            "  Inner Join PR_Tipo_Destino B On B.ID_Tipo_Destino = A.ID_Tipo_Destino"
            "  Inner Join PR_Ordem_Producao_Proc_Item D On D.ID_Ordem_Producao = A.ID_Ordem_Producao"
            "        and D.ID_Ordem_Producao_Proc = A.ID_Ordem_Producao_Processo and D.ID_Ordem_Producao_Proc_Item = A.ID_Ordem_Producao_Proc_Item"
            "  Left Join CE_Lote C On C.ID_Empresa = A.ID_Empresa and C.Serie_Lote = A.Serie_Lote_Filho and C.ID_Lote = A.ID_Lote_Filho"
            "  Left Join PG_Terceiro T On T.ID_Terceiro = A.ID_Terceiro_Filho"
            "  Left Join PG_Embalagem E On E.ID_Embalagem = A.ID_Embalagem"
            "  Left Join VD_Pedido V On V.ID_Pedido_Venda = A.ID_Pedido_Venda"
            "  Left Join PG_Representante M On M.ID_Representante = V.ID_Representante"
            "  Left Join PR_Tipo_Processo J On J.ID_Tipo_Processo = A.ID_Tipo_Processo"
            "  Left Join VD_Pedido_Item H On H.ID_Pedido_Venda = A.ID_Pedido_Venda and H.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item"
            "  Left Join VD_Pedido_Item G On G.ID_Pedido_Venda = A.Proximo_Processo_ID_PV"
            "        and G.ID_Pedido_Venda_Item = A.Proximo_Processo_ID_PV_Item"
            "  Left Join CE_Produto N On N.ID_Produto = D.ID_Produto_Filho"
            "  Left Join CE_Tipo_Produto K On K.ID_Tipo_Produto = N.ID_Tipo_Produto"
            "  Where A.ID_Ordem_Producao = %2    and A.ID_Ordem_Producao_Processo = %3    and A.ID_Resp_Cancelamento Is Null"
            "  Order By A.ID_Ordem_Producao_Processo, A.ID_Ordem_Producao_Proc_Item, A.ID_OP_Proc_Item_Destino")
            .arg(Numero_de_Lote_Producao(QStringLiteral("A.Serie_Lote_Filho"), QStringLiteral("A.ID_Lote_Filho")),
                 vx::sqlNumber(ID_Ordem_Producao),
                 vx::sqlNumber(cdsPR_Ordem_Producao_Processo.isEmpty()
                                   ? 0
                                   : cdsPR_Ordem_Producao_Processo.fieldByName(QStringLiteral("ID_Ordem_Producao_Proc"))->asInteger()),
                 vx::sqlNumber(vx::domain::Status_Processo_OP::Cancelado));
    Abrir_Tabela(cdsPR_Ordem_Producao_Proc_Item_Destino, QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao_Proc_Item_Destino"),
                 sentenca);
}

// One panel for the current destination row, under the ones before it.
void TfrmPR_Prod_Ordem_de_Producao_Processo::Montar_Painel_Destino()
{
    vx::ClientDataSet &ds = cdsPR_Ordem_Producao_Proc_Item_Destino;
    const auto d = [&](const char *nome) { return ds.fieldByName(QString::fromLatin1(nome)); };
    const auto texto = [](const vx::Field *f) { return f->isNull() ? QString() : f->asString().trimmed(); };
    // Destinations are numbered from 1 and padded to two digits, so the third gives "03". The
    // number heads the panel and ends the object name of each widget in it, which keeps the names
    // apart between panels.
    ++Item_Atual;
    const QString n = QStringLiteral("%1").arg(Item_Atual, 2, 10, QLatin1Char('0'));

    TPainel_Destino painel;
    // The keys are copied into the panel because the dataset cursor moves on, while the commands
    // that need them are sent much later, when an input is left.
    painel.ID_Ordem_Producao_Proc_Item = int(d("ID_Ordem_Producao_Proc_Item")->asInteger());
    painel.ID_OP_Proc_Item_Destino = int(d("ID_OP_Proc_Item_Destino")->asInteger());
    painel.Painel = new QGroupBox();
    painel.Painel->setObjectName(QStringLiteral("gbDestino") + n);
    auto *linhas = new QVBoxLayout(painel.Painel);
    QHBoxLayout *atual = nullptr;
    // Starts a new row and pushes the previous one to the left with a stretch. It must run before
    // the first item or rotulo call, which both add to the row held in atual; adding the row to
    // the panel's layout first is what gives the new widgets their parent.
    const auto linha = [&] {
        if (atual)
            atual->addStretch();
        atual = new QHBoxLayout();
        linhas->addLayout(atual);
        return atual;
    };
    const auto item = [&](const char *nome, const char *legenda) {
        return itemPainel(atual, QString::fromLatin1(nome) + n, QString::fromUtf8(legenda));
    };
    // A text without a caption, for the panel number, the cutting plan, the tolerance title and
    // the material.
    const auto rotulo = [&](const QString &nome, const QString &texto) {
        auto *l = new QLabel(texto);
        l->setObjectName(nome + n);
        atual->addWidget(l);
        atual->addSpacing(14);
        return l;
    };

    linha();
    QLabel *numero = rotulo(QStringLiteral("lblItem"), n);
    QFont negrito = numero->font();
    negrito.setBold(true);
    numero->setFont(negrito);
    rotulo(QStringLiteral("lblPlano_Corte"), texto(d("Descricao_Plano_Corte")))->setFont(negrito);
    item("Qtde", "Qtde:").Valor->setText(qtdeOuVazio(d("Qtde_OP_Proc_Item_Destino")));
    item("Nr_Pecas", "Nr. Peças :").Valor->setText(inteiroOuVazio(d("Qtde_Pecas_OP_ProcItem_Destino")));
    item("Peso_Max", "Peso Máx.: ").Valor->setText(qtdeOuVazio(d("Peso_Max_OP_Proc_Item_Destino")));
    item("Embalagem", "Embal.: ").Valor->setText(texto(d("Descricao_Embalagem")));
    item("Fardos_Estrados", "Fardos/Estrados: ").Valor->setText(inteiroOuVazio(d("Qtde_Estrados_Necessarios")));

    linha();
    const vx::Field *rolo = d("Peso_Maximo_Rolo_PV");
    const vx::Field *roloProximo = d("Prox_Proc_Peso_Maximo_Rolo_PV");
    // The roll limit of the destination's own sales item wins when it is above zero; otherwise the
    // limit of the next process's item is shown, or nothing if that is not positive either.
    item("Peso_Maximo_Rolo", "Peso Máximo Rolo:")
        .Valor->setText(decimalOuZero(rolo) > vx::Decimal() ? qtdeOuVazio(rolo) : qtdeOuVazio(roloProximo));
    item("Superficie", "Superficie:").Valor->setText(texto(d("Superficie_Item_PV")));
    // Empty when both limits are null. With a single limit the other shows as zero: a minimum of 5
    // and no maximum gives " - 5 + 0".
    const auto diametro = [&](const char *minimo, const char *maximo) {
        if (d(minimo)->isNull() && d(maximo)->isNull())
            return QString();
        return QStringLiteral(" - ") + vx::floatToStr(decimalOuZero(d(minimo))) + QStringLiteral(" + ") + vx::floatToStr(decimalOuZero(d(maximo)));
    };
    item("Diametro_Interno", "Diâmetro Interno.:").Valor->setText(diametro("Diametro_Interno_Min_PV", "Diametro_Interno_Max_PV"));
    item("Diametro_Externo", "Diâmetro Externo:").Valor->setText(diametro("Diametro_Externo_Min_PV", "Diametro_Externo_Max_PV"));
    // From here the captions that go through Mostrar disappear together with an empty value, while
    // the ones set directly through Valor stay visible with a blank beside them.
    item("Ondulacao", "Ondulação: ").Mostrar(proprioOuProximo(d("Ondulacao_PV"), d("Ondulacao_Proximo_Processo")));
    item("Empeno_Lateral", "Emp. Lateral: ").Mostrar(proprioOuProximo(d("Empeno_Lateral_PV"), d("Empeno_Lateral_Proximo_Processo")));
    item("Rebarba", "Rebarba: ").Mostrar(proprioOuProximo(d("Rebarba_PV"), d("Rebarba_Proximo_Processo")));

    linha();
    item("Material_Vendido", "Material Vendido: ").Mostrar(proprioOuProximo(d("Descricao_Material_PV"), d("Prox_Proc_Descricao_Material_PV")));
    const QString obs = texto(d("Observacao_PV"));
    // The final application and the item note are added only when the sales item has an
    // observation of its own; without it the whole text stays empty.
    item("Observacao", "Observação: ")
        .Valor->setText(obs.isEmpty() ? QString()
                                      : obs + QStringLiteral("; ") + texto(d("Aplicacao_Final_PV")) + QStringLiteral("; ")
                                            + texto(d("Observacao_Proc_Item")));

    linha();
    // The flag changes just the title. The three ranges below come from the same columns in either
    // case.
    rotulo(QStringLiteral("lblTitulo_Tolerancia"), texto(d("Tolerancia_para_Produto_Final")) == QStringLiteral("S")
                                                        ? QStringLiteral("Tolerância para Produto Final")
                                                        : QStringLiteral("Tolerância de Corte"))
        ->setFont(negrito);
    item("Tolerancia_Espessura", "Espessura....:")
        .Valor->setText(faixaTolerancia(d("Espessura_Lote_Filho"), d("Tolerancia_Espessura_Min"), d("Tolerancia_Espessura_Max")));
    item("Tolerancia_Largura", "Largura.......:")
        .Valor->setText(faixaTolerancia(d("Largura_Lote_Filho"), d("Tolerancia_Largura_Min"), d("Tolerancia_Largura_Max")));
    item("Tolerancia_Comprimento", "Comprimento :")
        .Valor->setText(faixaTolerancia(d("Compr_Lote_Filho"), d("Tolerancia_Comprimento_Min"), d("Tolerancia_Comprimento_Max")));

    linha();
    item("Destino", "Destino: ").Valor->setText(texto(d("Descricao_Destino")));
    item("Lote_Filho", " Lote: ").Valor->setText(texto(d("Lote_Filho")) + QStringLiteral(" - "));
    rotulo(QStringLiteral("lblMaterial"), texto(d("Descricao_Lote")));
    item("Representante", "Repr: ").Mostrar(texto(d("Nome_Razao_Representante")));

    linha();
    // These four inputs are kept in the panel record, since Enviar_Dados_Producao_Destino reads
    // them from there rather than looking them up by name.
    painel.Peso_Liquido = entradaProducao(QStringLiteral("edtPeso_Liquido") + n, kChao_Formato_Peso);
    painel.Peso_Bruto = entradaProducao(QStringLiteral("edtPeso_Bruto") + n, kChao_Formato_Peso);
    painel.Fardos = entradaProducao(QStringLiteral("edtFardos") + n, kChao_Formato_Inteiro);
    painel.Pecas = entradaProducao(QStringLiteral("edtPecas") + n, kChao_Formato_Inteiro);
    // Each input is paired with its caption and the column it is loaded from. The caption name
    // again drops the three-letter prefix: "edtFardos02" gives "lblLegenda_Fardos02".
    for (const auto &[entrada, legenda, campo] :
         {std::tuple{painel.Peso_Liquido, "Peso Líquido", "Producao_Peso_Liquido"}, std::tuple{painel.Peso_Bruto, "Peso Bruto", "Producao_Peso_Bruto"},
          std::tuple{painel.Fardos, "Fardos", "Producao_Qtde_Fardos"}, std::tuple{painel.Pecas, "Peças", "Producao_Qtde_Pecas"}}) {
        auto *legendaEntrada = new QLabel(QString::fromUtf8(legenda));
        legendaEntrada->setObjectName(QStringLiteral("lblLegenda_") + entrada->objectName().mid(3));
        legendaEntrada->setBuddy(entrada);
        atual->addWidget(legendaEntrada);
        atual->addWidget(entrada);
        atual->addSpacing(14);
        const vx::Field *valor = d(campo);
        // A null column leaves the input empty, so figures not yet recorded are not displayed as
        // zeros.
        entrada->setValue(valor->isNull() ? std::optional<vx::Decimal>() : valor->asDecimal());
    }
    // The linha helper closes a row only when another one starts, so the last row gets its stretch
    // here.
    atual->addStretch();
    // The position this panel will have once it is appended at the end of the method. The handlers
    // keep the index and not a reference, because later panels may make the container move its
    // elements. It holds as long as each call appends exactly one panel and none is removed.
    const std::size_t indice = Paineis.size();
    for (vx::DBCalcEdit *entrada : {painel.Peso_Liquido, painel.Peso_Bruto, painel.Fardos, painel.Pecas}) {
        vx::onFocusIn(entrada, [this, entrada] { Nome_Campo_Ativo = entrada->objectName(); });
        vx::onFocusOut(entrada, [this, indice, entrada] { Sair_Campo_Producao(Paineis[indice], entrada); });
    }
    // Inserting at the footer's current position puts the panel after the earlier ones and before
    // the footer, in the order of the query.
    Destinos_->insertWidget(Destinos_->indexOf(Rodape_), painel.Painel);
    Paineis.push_back(painel);
}

// ---- Production inputs ----

void TfrmPR_Prod_Ordem_de_Producao_Processo::Sair_Campo_Producao(TPainel_Destino &Painel, vx::DBCalcEdit *Campo)
{
    // The focus moves of a refusal run no rule of the inputs they pass through.
    if (Recusando_)
        return;
    // A gross weight not yet given takes the net weight: with 1.250 typed as net and the gross
    // empty, the gross becomes 1.250 and passes the check below, since equal weights are accepted.
    // This happens when leaving the net weight, not the gross.
    if (Campo == Painel.Peso_Liquido && Painel.Peso_Bruto->value() <= vx::Decimal())
        Painel.Peso_Bruto->setValue(Painel.Peso_Liquido->value());
    // The gross weight may never stay below the net weight, whichever of the two was left; the
    // focus goes to the other one, where the operator can put it right.
    if ((Campo == Painel.Peso_Liquido || Campo == Painel.Peso_Bruto) && Painel.Peso_Bruto->value() < Painel.Peso_Liquido->value()) {
        // The flag goes up before the message, because both the message box and the setFocus call
        // take the focus away and would run this method again. For example, leaving a gross weight
        // of 1.250 under a net of 1.300 shows the message once and moves to the net weight.
        // Nothing is sent on this path.
        Recusando_ = true;
        vx::information(QStringLiteral("Peso Bruto não pode ser menor que o Peso Líquido!"));
        (Campo == Painel.Peso_Bruto ? Painel.Peso_Liquido : Painel.Peso_Bruto)->setFocus();
        Recusando_ = false;
        return;
    }
    // All four figures go out whenever any input of the panel is left, whether or not it changed.
    Enviar_Dados_Producao_Destino(Painel);
}

// Sends the panel's net weight, gross weight, bundles and pieces in one command, addressed by
// order, process, item and destination. It must get the panel after the weight check, since it
// does not compare the weights itself.
void TfrmPR_Prod_Ordem_de_Producao_Processo::Enviar_Dados_Producao_Destino(const TPainel_Destino &Painel)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("atualizar_dados_processo_de_fabricacao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao"), QString::number(ID_Ordem_Producao));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_processo"),
                           cdsPR_Ordem_Producao_Processo.fieldByName(QStringLiteral("ID_Ordem_Producao_Proc"))->asString());
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_proc_item"), QString::number(Painel.ID_Ordem_Producao_Proc_Item));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_op_proc_item_destino"), QString::number(Painel.ID_OP_Proc_Item_Destino));
    Adicionar_Elemento_XML(comando, QStringLiteral("producao_peso_liquido"), vx::xmlNumber(Painel.Peso_Liquido->value()));
    Adicionar_Elemento_XML(comando, QStringLiteral("producao_peso_bruto"), vx::xmlNumber(Painel.Peso_Bruto->value()));
    Adicionar_Elemento_XML(comando, QStringLiteral("producao_qtde_fardos"), vx::xmlNumber(Painel.Fardos->value()));
    Adicionar_Elemento_XML(comando, QStringLiteral("producao_qtde_pecas"), vx::xmlNumber(Painel.Pecas->value()));
    // The result is not used here: after a refusal the typed values stay in the boxes and the
    // message tells the operator why.
    Enviar(comando);
}

void TfrmPR_Prod_Ordem_de_Producao_Processo::edtQtde_Materia_PrimaExit()
{
    // An empty, zero or negative quantity is not sent, so clearing the box does not change what is
    // recorded. The dataset test protects the field read below when the order has no process row.
    if (edtQtde_Materia_Prima->value() <= vx::Decimal() || cdsPR_Ordem_Producao_Processo.isEmpty())
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("atualizar_dados_processo_de_fabricacao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao"), QString::number(ID_Ordem_Producao));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_processo"),
                           cdsPR_Ordem_Producao_Processo.fieldByName(QStringLiteral("ID_Ordem_Producao_Proc"))->asString());
    // The same command as for a destination, but the raw material belongs to the process as a
    // whole, so the item and destination are sent as 0.
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_proc_item"), QStringLiteral("0"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_op_proc_item_destino"), QStringLiteral("0"));
    Adicionar_Elemento_XML(comando, QStringLiteral("producao_qtde_inicial_lote_pai"), vx::xmlNumber(edtQtde_Materia_Prima->value()));
    Enviar(comando);
}

// Sends a command and shows its refusal, if there is one. True means no refusal text came back;
// finishing and importing rely on this to decide whether to close or to go on.
bool TfrmPR_Prod_Ordem_de_Producao_Processo::Enviar(const QDomDocument &Comando)
{
    const QString recusa = Texto_da_Recusa(Executar_Comando(Enviar_Comando_SPR, Comando), QStringLiteral("mensagem_rejeicao"));
    if (!recusa.isEmpty())
        vx::information(recusa);
    return recusa.isEmpty();
}

// ---- Buttons ----

void TfrmPR_Prod_Ordem_de_Producao_Processo::btnEventos_ParadasClick()
{
    TfrmPR_Ordem_Producao_Processo_Evento eventos(this);
    eventos.ID_Ordem_Producao = ID_Ordem_Producao;
    // The number comes from the dataset and not from ID_Ordem_Producao_Processo, which may be zero
    // when the window was opened for the order without naming a process.
    eventos.ID_Ordem_Producao_Proc = int(cdsPR_Ordem_Producao_Processo.fieldByName(QStringLiteral("ID_Ordem_Producao_Proc"))->asInteger());
    eventos.Eventos_Ordem_de_Producao = true;
    eventos.Recurso_Online = Recurso_Online;
    eventos.ID_Recurso_Atual = ID_Recurso_Atual;
    vx::showModal(eventos);
}

void TfrmPR_Prod_Ordem_de_Producao_Processo::btnInspecao_ProcessoClick()
{
    TfrmPR_Ordem_Producao_Processo_Inspecao inspecao(this);
    inspecao.ID_Ordem_Producao_Atual = ID_Ordem_Producao;
    inspecao.ID_Ordem_Producao_Processo_Atual =
        int(cdsPR_Ordem_Producao_Processo.fieldByName(QStringLiteral("ID_Ordem_Producao_Proc"))->asInteger());
    vx::showModal(inspecao);
}

void TfrmPR_Prod_Ordem_de_Producao_Processo::btnFinalizacao_ProcessoClick()
{
    // Finishing through this button is reserved for on-line resources, as told by the opener in
    // Recurso_Online.
    if (!Recurso_Online) {
        vx::information(QStringLiteral("Este Recurso não permite Finalização de Processo por este Botão!!!"));
        return;
    }
    const int processo = int(cdsPR_Ordem_Producao_Processo.fieldByName(QStringLiteral("ID_Ordem_Producao_Proc"))->asInteger());
    // Asks the database each time instead of using the dataset opened with the window, so both the
    // start test and the later finish test see the current state. The column name goes into the
    // query as plain text and is meant for the fixed names used in this method.
    const auto dataDoProcesso = [&](const char *coluna) {
        return Select_Generico_Valor_SPR(QStringLiteral("Select %1  From PR_Ordem_Producao_Processo  Where ID_Ordem_Producao = %2"
                                                        "    and ID_Ordem_Producao_Proc = %3")
                                             .arg(QString::fromLatin1(coluna), vx::sqlNumber(ID_Ordem_Producao), vx::sqlNumber(processo)))
            .trimmed();
    };
    // A null or missing start date comes back as an empty text and stops the finish before any
    // dialog opens.
    if (dataDoProcesso("Data_Inicio_Processo").isEmpty()) {
        vx::information(QStringLiteral("Não é possível finalizar uma Ordem de Produção sem que a Data de Início do processo tenha sido setada!!!"));
        return;
    }
    TfrmPR_Prod_Data_Hora_Finalizacao_Processo momento(this);
    momento.ID_Ordem_Producao = ID_Ordem_Producao;
    momento.ID_Ordem_Producao_Proc = processo;
    momento.ID_Recurso_Atual = ID_Recurso_Atual;
    vx::showModal(momento);
    // The chosen moment is read from the dialog's widgets after it closes, which works because the
    // dialog is a local object that lives until the end of the method.
    const QDate data = momento.dtpData_Finalizacao->date();
    const QTime hora = momento.dtpHora_Finalizacao->time();
    // Both conditions are needed to go on: a date above the dialog's zero date, and Confirmar set.
    // Otherwise the method ends without a message.
    if (data <= TfrmPR_Prod_Data_Hora_Finalizacao_Processo::Data_Zero() || !momento.Confirmar)
        return;
    // A resource that never recorded production has no quantity pending.
    const bool produziu = Select_Generico_Valor_SPR(QStringLiteral("Select Count(*)  From PR_Recurso_Evento  Where ID_Recurso = %1"
                                                                   "    and ID_Tipo_Evento = %2")
                                                        .arg(vx::sqlNumber(ID_Recurso_Atual), vx::sqlNumber(kPR_Evento_Producao)))
                              .trimmed()
                              .toInt()
                          > 0;
    // The pending check runs just for resources with at least one production event. As at the end
    // of a shift, the quantity is sent by its own dialog, so it stays recorded even if the
    // operator then declines the finish.
    if (produziu && Verificar_Producao_Nao_Lancada_no_Recurso(ID_Recurso_Atual)) {
        TfrmPR_Prod_Lancto_Qtde_Produzida quantidade(this);
        quantidade.ID_Recurso_Lancto_Qtde_Produzida = ID_Recurso_Atual;
        vx::showModal(quantidade);
        if (!quantidade.Registro_da_Qtde_Produzida_Efetuado_com_Sucesso) {
            vx::information(QStringLiteral("Quantidade Produzida não lançada corretamente. Favor verificar!!!"));
            return;
        }
    }
    // Looked up after the dialogs, and used only to choose the question. A process already
    // finished can be finished again, which sends a new date.
    const bool jaFinalizado = !dataDoProcesso("Data_Finalizacao_Processo").isEmpty();
    if (!vx::confirm(jaFinalizado ? QStringLiteral("Ordem de Produção / Processo já finalizado anteriormente. Deseja que a Data de "
                                                   "Finalização do Processo seja atualizada para a Data Atual?")
                                  : QStringLiteral("Confirma a Finalização do Processo?")))
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("finalizar_pr_prod_ordem_producao_processo"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao"), QString::number(ID_Ordem_Producao));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_proc"), QString::number(processo));
    // The moment picked in the finishing dialog is sent, date and time in one text separated by a
    // space.
    Adicionar_Elemento_XML(comando, QStringLiteral("data_hora_finalizacao"),
                           vx::dateToStr(data) + QLatin1Char(' ') + hora.toString(QStringLiteral("hh:mm:ss")));
    // A refused finish keeps the window open, with the server's reason shown.
    if (Enviar(comando))
        accept();
}

void TfrmPR_Prod_Ordem_de_Producao_Processo::btnInserir_SubProdutoClick()
{
    // By-products can be inserted only when this window was opened from the machine load window
    // and that window still exists, because it is asked at the end to reopen this one. In other
    // cases the click does nothing and shows no message.
    if (Tela_ou_Formulario_Anterior.isNull()
        || Tela_ou_Formulario_Anterior->objectName() != QStringLiteral("frmPR_Prod_Carga_de_Maquinas"))
        return;
    // Lists the product types of the by-product group for the current company, except the subgroup
    // for third-party scrap.
    Abrir_Tabela(cdsCE_Tipo_Produto, QStringLiteral("SCE"), QStringLiteral("dspTipo_Produto"),
                 QStringLiteral("Select ID_Tipo_Produto  From CE_Tipo_Produto  Where ID_Empresa = %1    and ID_Grupo_Produto = %2"
                                "    and ID_SubGrupo_Produto <> %3  Order By ID_Tipo_Produto")
                     .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(kChao_Grupo_SubProduto),
                          vx::sqlNumber(kChao_SubGrupo_Sucata_Terceiros)));
    QStringList tipos;
    for (cdsCE_Tipo_Produto.first(); !cdsCE_Tipo_Produto.eof(); cdsCE_Tipo_Produto.next())
        tipos << cdsCE_Tipo_Produto.fieldByName(QStringLiteral("ID_Tipo_Produto"))->asString();
    const int processo = int(cdsPR_Ordem_Producao_Processo.fieldByName(QStringLiteral("ID_Ordem_Producao_Proc"))->asInteger());

    TfrmPR_Seleciona_Sucata sucata(this);
    sucata.ID_Ordem_de_Producao_Selecionada = ID_Ordem_Producao;
    sucata.ID_Ordem_de_Producao_Processo_Selecionado = processo;
    // The types go to the selection dialog as one list, for example "3, 7, 12"; it is empty when
    // the query finds none.
    sucata.ID_Tipos_de_Produto_Selecionados = tipos.join(QStringLiteral(", "));
    vx::showModal(sucata);
    if (!sucata.Produto_Selecionado)
        return;
    // The chosen product is the current row of the selection dialog's own dataset, so it has to be
    // read while that dialog is still in scope.
    const int produto = int(sucata.cdsCE_Produto.fieldByName(QStringLiteral("ID_Produto"))->asInteger());
    const QString descricao = sucata.cdsCE_Produto.fieldByName(QStringLiteral("Descricao_Produto"))->asString().trimmed();

    // Refused when three things hold together: the product is in the by-product group, it is not
    // third-party scrap, and the parent lot belongs to a third party. The lot is looked up last,
    // only when the first two are true.
    if (Retornar_Grupo_Produto(produto) == kChao_Grupo_SubProduto && Retornar_SubGrupo_Produto(produto) != kChao_SubGrupo_Sucata_Terceiros
        && Lote_Pai_de_Terceiros(cdsPR_Ordem_Producao_Processo.fieldByName(QStringLiteral("Serie_Lote_Pai"))->asString(),
                                 int(cdsPR_Ordem_Producao_Processo.fieldByName(QStringLiteral("ID_Lote_Pai"))->asInteger()))) {
        vx::information(QStringLiteral("Material de Terceiros não permite a criação de Sub-Produtos (Sucata). Somente criação de Sucatas "
                                       "de Terceiros!!!"));
        return;
    }
    // An empty text means the by-product was inserted. A refusal leaves the window open, with
    // nothing asked of the opener.
    const QString recusa = Inserir_SubProduto_OP(ID_Ordem_Producao, processo, produto, descricao);
    if (!recusa.isEmpty()) {
        vx::information(recusa);
        return;
    }
    // Panels are built only while the window opens, so this one does not refresh itself. It leaves
    // a mark on the opener, before closing, for the window to be opened again. It closes with
    // reject even though the insertion worked, so the opener has to look at the mark and not at
    // the dialog result.
    Tela_ou_Formulario_Anterior->setProperty("Reabrir_Automaticamente_Tela_PR_Prod_Ordem_de_Producao_Processo", true);
    reject();
}

// ---- The machine's exchange files ----

void TfrmPR_Prod_Ordem_de_Producao_Processo::btnExportar_XMLClick()
{
    // The question comes first; after a yes, an order without a process row ends here without a
    // file or a message.
    if (!vx::confirm(QStringLiteral("Confirma a Exportação de Arquivo?")) || cdsPR_Ordem_Producao_Processo.isEmpty())
        return;
    const auto p = [this](const char *nome) { return cdsPR_Ordem_Producao_Processo.fieldByName(QString::fromLatin1(nome)); };
    const QString nome = Nome_Arquivo_Exportacao_OP(int(p("ID_Ordem_Producao")->asInteger()), int(p("ID_Ordem_Producao_Proc")->asInteger()));
    // The document combines the process row with the destination dataset, plus the lot and
    // resource descriptions, which are looked up separately for this export.
    const QDomDocument documento =
        Montar_Documento_Exportacao_OP(cdsPR_Ordem_Producao_Processo, cdsPR_Ordem_Producao_Proc_Item_Destino,
                                       Retornar_Descricao_Lote(p("Serie_Lote_Pai")->asString(), int(p("ID_Lote_Pai")->asInteger())),
                                       Retornar_Descricao_Recurso(int(p("ID_Recurso")->asInteger())));
    QString erro;
    // The function gives the reason for a failure through erro, which is shown under the general
    // message. Success is announced only after the file has been written.
    if (!Gravar_Arquivo_Exportacao_OP(frmMain->Diretorio_Exportacao_Ordem_de_Producao_Processo, nome, Bytes_Arquivo_Exportacao_OP(documento),
                                      erro)) {
        vx::information(QStringLiteral("Erro na Criação do Arquivo!!!\r") + erro);
        return;
    }
    vx::information(QStringLiteral("Arquivo Exportado com Sucesso"));
}

void TfrmPR_Prod_Ordem_de_Producao_Processo::btnImportar_XMLClick()
{
    Vetor_Lista_de_Arquivos = Listar_Arquivos_Importacao(frmMain->Diretorio_Importacao_Ordem_de_Producao_Processo);
    // Zero stands for "no process row", so that the field is not read from an empty dataset.
    const int ordem = cdsPR_Ordem_Producao_Processo.isEmpty()
                          ? 0
                          : int(cdsPR_Ordem_Producao_Processo.fieldByName(QStringLiteral("ID_Ordem_Producao"))->asInteger());
    // The process is the destinations': a process without destination rows matches no file.
    const int processo = cdsPR_Ordem_Producao_Proc_Item_Destino.isEmpty()
                             ? 0
                             : int(cdsPR_Ordem_Producao_Proc_Item_Destino.fieldByName(QStringLiteral("ID_Ordem_Producao_Processo"))->asInteger());
    bool importado = false;
    // as_const keeps the loop from detaching the shared list into a copy.
    for (const QString &caminho : std::as_const(Vetor_Lista_de_Arquivos)) {
        QString motivo;
        // One unreadable file ends the whole import. Files handled before it stay sent and
        // renamed, and the window stays open.
        const std::optional<TArquivo_Retorno_OP> arquivo = Ler_Arquivo_Importacao(caminho, motivo);
        if (!arquivo) {
            vx::information(QStringLiteral("Erro na Leitura do Arquivo ") + QDir::toNativeSeparators(caminho) + QLatin1Char('\r') + motivo);
            return;
        }
        // A file for another order or process is passed over and left as it is. With order 1234,
        // process 1 on screen, a return for 1234, process 2 stays in the folder for when that
        // process is open.
        if (processo == 0 || arquivo->ID_Ordem_Producao != ordem || arquivo->ID_Ordem_Producao_Proc != processo)
            continue;
        // A refused return stays unmarked, to be forwarded again once the reason is dealt with.
        if (!Enviar(arquivo->Documento))
            return;
        // Renamed only after the server took the content and before the next file is read, so a
        // refusal further on does not cause this one to be sent twice.
        Renomear_Arquivo_Importado(caminho);
        importado = true;
    }
    // Reached only when no file failed. Files that were all for other processes give the same
    // message as an empty folder, and the window stays open.
    if (importado) {
        vx::information(QStringLiteral("Arquivo Importado com Sucesso"));
        accept();
    } else {
        vx::information(QStringLiteral("Não Existem Arquivos para Importação"));
    }
}

// Closing moves the focus on first, so that the input being left sends its value.
void TfrmPR_Prod_Ordem_de_Producao_Processo::done(int result)
{
    // Clearing the focus runs the focus-out handler at once, while the window and its inputs still
    // exist. Since accept and reject both end in done, this covers the buttons, the Esc key and
    // the window's close button. A refusal shown here does not stop the closing.
    if (QWidget *atual = focusWidget(); atual && isAncestorOf(atual))
        atual->clearFocus();
    QDialog::done(result);
}

void registerWindows_UfrmPR_Prod_Ordem_de_Producao_Processo()
{
    vx::registerWindow<TfrmPR_Prod_Ordem_de_Producao_Processo>(QStringLiteral("TfrmPR_Prod_Ordem_de_Producao_Processo"));
}
