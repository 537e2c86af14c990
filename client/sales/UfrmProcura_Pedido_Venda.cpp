/*
 * Lets the user search sales orders: the criteria on the form become a select over VD_Pedido, and
 * the window then either closes and hands that select back or shows the matching orders in a tree
 * to pick from. Callers talk to it through dynamic properties, which showEvent takes in before the
 * window appears and done writes back when it closes. In between, btnFiltrarClick checks the
 * criteria, stores the select in Sentenca_SQL and, in grid mode, has the tree loaded from the
 * server's XML reply. Tree nodes carry a fixed-width text key, built in Carregar_Pedidos and cut
 * apart again in nodeChosen, so those two have to change together.
 */
#include "client/sales/UfrmProcura_Pedido_Venda.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ProcuraPedidoVenda {

// Holders of this behaviour may filter without naming a representative; it is checked both when
// the representative list is opened and again in btnFiltrarClick.
constexpr int kComportamento_Todos_Representantes = 12;
// With this behaviour the order type list also offers types whose Tipo_Pedido_Venda_Disponivel is
// not 'S'.
constexpr int kComportamento_Tipos_Nao_Disponiveis = 76;
// Window height used when showEvent hides the tree and the legend and just the criteria remain.
constexpr int kAlturaFiltro = 254;

// Gives an empty text when the reply holds no usable date. For deliveries the result also becomes
// the tail of the node key, and nodeChosen reads exactly ten characters there, so the dd/mm/yyyy
// format cannot change on its own.
QString dataResposta(const QDomElement &e, const char *filho)
{
    const std::optional<QDateTime> data = vx::replyDateTime(vx::TreePicker::childText(e, QString::fromLatin1(filho)));
    return data ? vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), *data) : QString();
}

QString quantidadePedido(const vx::Decimal &v) { return vx::formatFloat(QStringLiteral("#,##0.000"), v); }

// The level's person column, by the level's position in the list.
const char *const kColunasNivel[] = {nullptr, "A.ID_Responsavel_Emissao_PV", "A.ID_Resp_Aprovacao_Gerencia",
                                     "A.ID_Resp_Aprovacao_Credito", "A.ID_Resp_Aprovacao_Diretoria"};
// Runs parallel to kColunasNivel and to the items of cboxNivelAprov. The value goes to
// Procurar_Responsavel as the hierarchical level; index 0 is "Não Selecionado" and has no level.
constexpr int kGrupoNivel[] = {0, 4, 3, 4, 2};

// Shared by the legend strip and the tree, so an icon changed here changes in both. Position 0 is
// image 1, position 1 is image 2 and position 2 is image 3.
const QString kLegendaIcones[] = {QStringLiteral("pedido_pendente"), QStringLiteral("pedido_cancelado"),
                                  QStringLiteral("pedido_atendido")};

// Turns the image number stored on a node into an icon name. 0 is the order itself, 1 to 3 are the
// legend states, and any other number gives an empty name, which leaves the node without an icon.
QString iconeImagem(int imagem)
{
    // Image numbers start at 1 and the array at 0: image 3 reads kLegendaIcones[2],
    // "pedido_atendido".
    if (imagem >= 1 && imagem <= 3)
        return kLegendaIcones[imagem - 1];
    return imagem == 0 ? QStringLiteral("pedido_venda") : QString();
}

} // namespace ProcuraPedidoVenda

using namespace ProcuraPedidoVenda;

// Builds the widgets first, then connects the handlers, and last resets the fields and opens the
// lookup lists. The lookups are tied to their datasets before those are opened, so they have
// nothing to offer until the Abrir_Tabela calls near the end.
TfrmProcura_Pedido_Venda::TfrmProcura_Pedido_Venda(QWidget *owner) : vx::TreePicker(owner, QStringLiteral("TreePedidos"))
{
    setObjectName(QStringLiteral("frmProcura_Pedido_Venda"));
    setWindowTitle(QStringLiteral("Filtro de Pedidos de Vendas"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Orders are loaded on request, when btnFiltrarClick has accepted the criteria and calls
    // Montar_Arvore_de_Pedidos.
    setFillMode(FillMode::Manual);
    setCloseOnDeactivate(true);
    TreePedidos = tree();

    auto *criterios = new QWidget(this);
    criterios->setObjectName(QStringLiteral("pnlCriterios"));
    auto *grade = new QGridLayout(criterios);
    grade->setContentsMargins(8, 8, 8, 4);
    grade->setVerticalSpacing(4);
    // A field takes two grid columns, caption in coluna and control in the next one, so the
    // left-hand fields use 0 and 1 and the right-hand ones 2 and 3. Passing 3 for colunas
    // stretches the control across columns 1 to 3. The object name is set here too, and the
    // caption gets the same name with "lbl" in front.
    const auto campo = [&](int linha, int coluna, const QString &legenda, const QString &nome, QWidget *controle,
                           int colunas = 1) {
        controle->setObjectName(nome);
        auto *rotulo = new QLabel(legenda, criterios);
        rotulo->setObjectName(QStringLiteral("lbl") + nome);
        rotulo->setBuddy(controle);
        grade->addWidget(rotulo, linha, coluna, Qt::AlignRight);
        grade->addWidget(controle, linha, coluna + 1, 1, colunas);
    };
    // The button shows nothing but dots, so the hint doubles as its accessible name.
    const auto reticencias = [&](const QString &nome, const QString &dica) {
        auto *b = new QToolButton(criterios);
        b->setObjectName(nome);
        b->setText(QStringLiteral("..."));
        b->setToolTip(dica);
        b->setAccessibleName(dica);
        return b;
    };
    // Makes a read-only text with its search button beside it and returns both the box, which goes
    // into the grid, and the edit. The text is for display; the id that the select uses is kept in
    // FID_Terceiro or FID_Terceiro_Entrega.
    const auto leitura = [&](QToolButton *botao) {
        auto *caixa = new QWidget(criterios);
        auto *h = new QHBoxLayout(caixa);
        h->setContentsMargins(0, 0, 0, 0);
        auto *e = new QLineEdit(caixa);
        e->setReadOnly(true);
        vx::fixWidthToDigits(e, 24);
        h->addWidget(e);
        h->addWidget(botao);
        h->addStretch();
        return std::pair{caixa, e};
    };

    dblkpID_Representante = vx::listLookup(cdsPG_Representante, QStringLiteral("ID_Representante"), QStringLiteral("Nome_Razao_Representante"));
    campo(0, 0, QStringLiteral("Representante"), QStringLiteral("dblkpID_Representante"), dblkpID_Representante);
    rxcalcID_Pedido_Venda = new vx::DBCalcEdit;
    rxcalcID_Pedido_Venda->setDisplayFormat(QStringLiteral("0"));
    vx::fixWidthToDigits(rxcalcID_Pedido_Venda, 9);
    campo(0, 2, QStringLiteral("Nº Pedido"), QStringLiteral("rxcalcID_Pedido_Venda"), rxcalcID_Pedido_Venda);
    dblkpID_Status_Pedido = vx::listLookup(cdsVD_Status_Pedido, QStringLiteral("ID_Status_Pedido_Venda"), QStringLiteral("Descr_Status_Pedido_Venda"));
    campo(3, 2, QStringLiteral("Status"), QStringLiteral("dblkpID_Status_Pedido"), dblkpID_Status_Pedido);

    btnProcura_Cliente = reticencias(QStringLiteral("btnProcura_Cliente"), QStringLiteral("Procurar Cliente"));
    auto [cliente, razao] = leitura(btnProcura_Cliente);
    edtRazao_Social = razao;
    edtRazao_Social->setObjectName(QStringLiteral("edtRazao_Social"));
    campo(1, 0, QStringLiteral("Cliente"), QStringLiteral("pnlCliente"), cliente, 3);
    btnProcura_Cliente_Entrega = reticencias(QStringLiteral("btnProcura_Cliente_Entrega"), QStringLiteral("Procurar Terceiro de Entrega"));
    auto [entrega, razaoEntrega] = leitura(btnProcura_Cliente_Entrega);
    edtRazao_Social_Entrega = razaoEntrega;
    edtRazao_Social_Entrega->setObjectName(QStringLiteral("edtRazao_Social_Entrega"));
    campo(2, 0, QStringLiteral("Terceiro de Entrega"), QStringLiteral("pnlCliente_Entrega"), entrega, 3);
    // The captions are tied to the surrounding boxes, not to the edits inside them, so the edits
    // need accessible names of their own.
    edtRazao_Social->setAccessibleName(QStringLiteral("Cliente"));
    edtRazao_Social_Entrega->setAccessibleName(QStringLiteral("Terceiro de Entrega"));

    dblkpID_Tipo_Pedido_Venda = vx::listLookup(cdsVD_Tipo_Pedido, QStringLiteral("ID_Tipo_Pedido_Venda"), QStringLiteral("Descricao_Tipo_Pedido_Venda"));
    campo(3, 0, QStringLiteral("Tipo do Pedido"), QStringLiteral("dblkpID_Tipo_Pedido_Venda"), dblkpID_Tipo_Pedido_Venda);
    dblkpID_Destino_Venda = vx::listLookup(cdsPG_Destino_Venda, QStringLiteral("ID_Destino_Venda"), QStringLiteral("Descricao_Destino_Venda"));
    campo(4, 0, QStringLiteral("Destino"), QStringLiteral("dblkpID_Destino_Venda"), dblkpID_Destino_Venda);
    dblkpID_Condicao_Pagamento = vx::listLookup(cdsPG_Condicao_Pagamento, QStringLiteral("ID_Condicao_Pagamento"), QStringLiteral("Descricao_Resu_Cond_Pagto"));
    campo(4, 2, QStringLiteral("Cond. Pagamento"), QStringLiteral("dblkpID_Condicao_Pagamento"), dblkpID_Condicao_Pagamento);

    editPedido_Compra_Cliente = new QLineEdit;
    editPedido_Compra_Cliente->setMaxLength(30);
    vx::fixWidthToDigits(editPedido_Compra_Cliente, 16);
    campo(5, 0, QStringLiteral("Pedido Compra Cliente"), QStringLiteral("editPedido_Compra_Cliente"), editPedido_Compra_Cliente);
    edtCodigo_Material_Cliente = new QLineEdit;
    edtCodigo_Material_Cliente->setMaxLength(30);
    vx::fixWidthToDigits(edtCodigo_Material_Cliente, 16);
    campo(5, 2, QStringLiteral("Cód. Material Cliente"), QStringLiteral("edtCodigo_Material_Cliente"), edtCodigo_Material_Cliente);
    auto *datas = new QWidget(criterios);
    auto *hd = new QHBoxLayout(datas);
    hd->setContentsMargins(0, 0, 0, 0);
    dateData_Emissao_PV_Inicial = new vx::DBDateEdit;
    dateData_Emissao_PV_Inicial->setObjectName(QStringLiteral("dateData_Emissao_PV_Inicial"));
    dateData_Emissao_PV_Final = new vx::DBDateEdit;
    dateData_Emissao_PV_Final->setObjectName(QStringLiteral("dateData_Emissao_PV_Final"));
    auto *ate = new QLabel(QStringLiteral("até"), datas);
    ate->setBuddy(dateData_Emissao_PV_Final);
    for (vx::DBDateEdit *d : {dateData_Emissao_PV_Inicial, dateData_Emissao_PV_Final})
        vx::fixWidthToDigits(d, 12);
    hd->addWidget(dateData_Emissao_PV_Inicial);
    hd->addWidget(ate);
    hd->addWidget(dateData_Emissao_PV_Final);
    hd->addStretch();
    campo(6, 0, QStringLiteral("Emissão de"), QStringLiteral("pnlData_Emissao"), datas, 3);
    // As with the customer fields, the caption belongs to the holder of both dates, so each date
    // edit is named separately.
    dateData_Emissao_PV_Inicial->setAccessibleName(QStringLiteral("Emissão de"));
    dateData_Emissao_PV_Final->setAccessibleName(QStringLiteral("Emissão até"));

    cboxNivelAprov = new QComboBox;
    // The position of an item is the index into kColunasNivel and kGrupoNivel. Adding or moving an
    // item means changing both arrays in step.
    cboxNivelAprov->addItems({QStringLiteral("Não Selecionado"), QStringLiteral("Resp. Emissão do Pedido"),
                              QStringLiteral("Resp. Aprov. Gerência"), QStringLiteral("Resp. Aprov. Crédito"),
                              QStringLiteral("Resp. Aprov. Diretoria")});
    auto *nivel = new QWidget(criterios);
    auto *hn = new QHBoxLayout(nivel);
    hn->setContentsMargins(0, 0, 0, 0);
    hn->addWidget(cboxNivelAprov);
    btnProcuraEntidade = reticencias(QStringLiteral("btnProcuraEntidade"), QStringLiteral("Procurar Responsável"));
    hn->addWidget(btnProcuraEntidade);
    stxtEntidadeSelecionada = new QLabel(nivel);
    stxtEntidadeSelecionada->setObjectName(QStringLiteral("stxtEntidadeSelecionada"));
    stxtEntidadeSelecionada->setAccessibleName(QStringLiteral("Responsável Selecionado"));
    hn->addWidget(stxtEntidadeSelecionada);
    hn->addStretch();
    // The caption names the combo; the row of combo, button and responsible is what the grid lays out.
    campo(7, 0, QStringLiteral("Nível Aprovação"), QStringLiteral("pnlNivelAprov"), nivel, 3);
    cboxNivelAprov->setObjectName(QStringLiteral("cboxNivelAprov"));
    vx::captionLabel(nivel)->setBuddy(cboxNivelAprov);
    btnFiltrar = new QPushButton(QStringLiteral("Filtrar"), criterios);
    btnFiltrar->setObjectName(QStringLiteral("btnFiltrar"));
    btnFiltrar->setIcon(vx::icon(QStringLiteral("filtrar")));
    btnFiltrar->setToolTip(QStringLiteral("Filtrar"));
    // Push buttons in a Qt dialog are auto-default and would answer Enter by themselves. Enter is
    // wired field by field further down, so leaving this on could run the filter twice.
    btnFiltrar->setAutoDefault(false);
    grade->addWidget(btnFiltrar, 7, 4, Qt::AlignRight);
    // Spare width goes to the last column, which keeps the captions and fields together on the
    // left.
    grade->setColumnStretch(4, 1);

    // Relies on the base window having a vertical box layout; the cast is not checked. Inserting
    // at position 0 puts the criteria above the tree, while the legend is appended below it.
    auto *layoutJanela = static_cast<QVBoxLayout *>(layout());
    layoutJanela->insertWidget(0, criterios);
    pnlLegenda = new QWidget(this);
    pnlLegenda->setObjectName(QStringLiteral("pnlLegenda"));
    auto *hl = new QHBoxLayout(pnlLegenda);
    hl->setContentsMargins(8, 2, 8, 6);
    const QString legendas[] = {QStringLiteral("Aprovado e Pendente"), QStringLiteral("Cancelado"), QStringLiteral("Atendido")};
    // The bound has to match both legendas and kLegendaIcones, since the two are read with the
    // same index.
    for (int i = 0; i < 3; ++i) {
        auto *quadro = new QLabel(pnlLegenda);
        quadro->setPixmap(vx::icon(kLegendaIcones[i]).pixmap(16, 16));
        hl->addWidget(quadro);
        auto *texto = new QLabel(legendas[i], pnlLegenda);
        texto->setObjectName(QStringLiteral("lblLegenda%1").arg(i + 1));
        hl->addWidget(texto);
        hl->addSpacing(16);
    }
    hl->addStretch();
    layoutJanela->addWidget(pnlLegenda);
    resize(760, 600);

    vx::onClick(btnFiltrar, [this] { btnFiltrarClick(); });
    vx::onClick(btnProcura_Cliente, [this] { btnProcura_ClienteClick(false); });
    // Both search buttons share one handler; true directs the result to the delivery party instead
    // of the customer.
    vx::onClick(btnProcura_Cliente_Entrega, [this] { btnProcura_ClienteClick(true); });
    vx::onClick(btnProcuraEntidade, [this] { btnProcuraEntidadeClick(); });
    // Connected after the items were added, so filling the combo does not run the handler. The
    // constructor calls it once itself at the end.
    connect(cboxNivelAprov, &QComboBox::currentIndexChanged, this, [this] { vx::guarded([this] { cboxNivelAprovChange(); }); });
    dblkpID_Representante->onChange = [this] { dblkpID_RepresentanteClick(); };
    // Enter in any of these fields filters at once, with the same checks as the button.
    for (QWidget *w : std::initializer_list<QWidget *>{
             dblkpID_Representante, rxcalcID_Pedido_Venda, dblkpID_Tipo_Pedido_Venda, dblkpID_Status_Pedido, editPedido_Compra_Cliente,
             dblkpID_Destino_Venda, dblkpID_Condicao_Pagamento, cboxNivelAprov, dateData_Emissao_PV_Inicial, dateData_Emissao_PV_Final,
             edtCodigo_Material_Cliente, edtRazao_Social, edtRazao_Social_Entrega})
        vx::onEnterKey(w, [this] { btnFiltrarClick(); });

    // ---- Creation ----
    Inicializar_Campos();
    XML_Retorno = QDomDocument();
    // Has to be known before the order types are opened, because it decides which of the two
    // selects is used.
    Permite_Filtrar_PV_Tipos_Nao_Disponiveis = frmMain->Verificar_Comportamento_Entidade(kComportamento_Tipos_Nao_Disponiveis, false);
    Abrir_Tabela(cdsVD_Tipo_Pedido, QStringLiteral("SVD"), QStringLiteral("dspVD_Tipo_Pedido"),
                 Permite_Filtrar_PV_Tipos_Nao_Disponiveis
                     ? QStringLiteral("Select *  From VD_Tipo_Pedido  Order By Ordem_de_Visualizacao")
                     : QStringLiteral("Select *  From VD_Tipo_Pedido  Where Tipo_Pedido_Venda_Disponivel = 'S'  Order By Ordem_de_Visualizacao"));
    Abrir_Tabela(cdsVD_Status_Pedido, QStringLiteral("SVD"), QStringLiteral("dspVD_Status_Pedido"),
                 QStringLiteral("Select ID_Status_Pedido_Venda, Descr_Status_Pedido_Venda  From VD_Status_Pedido"));
    // Representatives: a representative sees only himself, a user with linked representatives
    // those, a holder of behaviour 12 all; anyone else none.
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    QString representantes = QStringLiteral("Select ID_Representante, Nome_Razao_Representante  From PG_Representante"
                                            "  Where ID_Empresa = %1 and Disponivel = 'S'")
                                 .arg(empresa);
    // Tells whether the user may pick a representative. It stays false for a representative, who
    // is fixed to himself, and for users with nothing to choose from.
    bool escolheRepresentante = false;
    if (frmMain->ID_Representante_Atual >= 1) {
        representantes += QStringLiteral("    and ID_Representante = ") + vx::sqlNumber(frmMain->ID_Representante_Atual);
    } else if (!frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty()) {
        // Only whole numbers enter the select; a list that is not one offers none.
        const std::optional<QString> lista = vx::sqlNumberList(frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual);
        representantes += lista && !lista->isEmpty() ? QStringLiteral("    and ID_Representante in (%1)").arg(*lista)
                                                     : QStringLiteral("    and ID_Representante = 0");
        escolheRepresentante = true;
    } else if (frmMain->Verificar_Comportamento_Entidade(kComportamento_Todos_Representantes, false)) {
        escolheRepresentante = true;
    } else {
        // The combo stays disabled and FID_Representante stays 0 here, and btnFiltrarClick turns
        // such a user away with a message.
        representantes += QStringLiteral("    and ID_Representante = 0");
    }
    Abrir_Tabela(cdsPG_Representante, QStringLiteral("Geral"), QStringLiteral("dspPG_Representante"),
                 representantes + QStringLiteral("  Order By Nome_Razao_Representante"));
    dblkpID_Representante->setEnabled(escolheRepresentante);
    Abrir_Tabela(cdsPG_Condicao_Pagamento, QStringLiteral("Geral"), QStringLiteral("dspPG_Condicao_Pagamento"),
                 QStringLiteral("Select ID_Condicao_Pagamento, Descricao_Resu_Cond_Pagto  From PG_Condicao_Pagamento"
                                "  Where ID_Empresa = %1 and Cond_Pagto_Disponivel = 'S' and Disponivel_para_Op_de_Venda = 'S'")
                     .arg(empresa));
    Abrir_Tabela(cdsPG_Destino_Venda, QStringLiteral("SVD"), QStringLiteral("dspPV_PG_Destino_Venda"),
                 QStringLiteral("Select ID_Destino_Venda, Descricao_Destino_Venda  From PG_Destino_Venda"
                                "  Where ID_Empresa = %1 and Disponivel = 'S'")
                     .arg(empresa));
    // The representative is preselected when the opened list really contains him, that is, when he
    // belongs to the current company and has Disponivel = 'S'. Otherwise FID_Representante remains
    // 0, as if none were chosen.
    if (frmMain->ID_Representante_Atual >= 1
        && cdsPG_Representante.locate(QStringLiteral("ID_Representante"), vx::Value(qint64(frmMain->ID_Representante_Atual)))) {
        // The field is set along with the combo because Montar_Sentenca_SQL and btnFiltrarClick
        // read the field, not the combo.
        FID_Representante = frmMain->ID_Representante_Atual;
        dblkpID_Representante->setKeyValue(vx::Value(FID_Representante));
    }
    Sentenca_SQL.clear();
    Flag_Listar_Entrega_na_Arvore = false;
    Flag_Retornar_Datas_de_Entrega_Mesmo_Liquidadas_ou_Canceladas = false;
    // Brings the approval level fields in line with the initial "Não Selecionado", which hides the
    // search button and the name beside the combo.
    cboxNivelAprovChange();
}

void TfrmProcura_Pedido_Venda::Inicializar_Campos()
{
    // Sets the defaults that hold when a caller passes no property: no tree, no deliveries, no
    // demand on what kind of node is picked. For the ids below, 0 means nothing chosen, and the
    // select leaves such criteria out.
    Flag_Grid = Flag_Select_Todos_Campos_Pedidos = Flag_Listar_Entrega_na_Arvore = false;
    Flag_Retornar_Datas_de_Entrega_Mesmo_Liquidadas_ou_Canceladas = false;
    Retornar_Pedido_de_Venda_e_Item = Retornar_Somente_ID_Pedido_Venda = false;
    Sentenca_SQL.clear();
    ID_Pedido_Retorno = ID_Pedido_Item_Retorno = 0;
    ID_Status_Pedido_Item_Retorno = 0;
    // A null date and time stands for no delivery chosen.
    ID_Pedido_Item_Entrega_Retorno = QDateTime();
    FID_Representante = FID_Terceiro = FID_Terceiro_Entrega = ID_Entidade_Selecionada = 0;
    ID_Nivel_Hierarquico = 0;
}

// ---- Handlers ----

void TfrmProcura_Pedido_Venda::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Skipping them keeps the caller's options and the window size from being handled
    // again in the middle of use.
    if (!event->spontaneous()) {
        // Copies a caller's property into its field. An absent property is an invalid QVariant and
        // leaves the default from Inicializar_Campos in place.
        const auto flag = [this](const char *nome, bool &campo) {
            const QVariant v = vx::takeProperty(this, nome);
            if (v.isValid())
                campo = v.toBool();
        };
        flag("Flag_Grid", Flag_Grid);
        flag("Flag_Select_Todos_Campos_Pedidos", Flag_Select_Todos_Campos_Pedidos);
        flag("Flag_Listar_Entrega_na_Arvore", Flag_Listar_Entrega_na_Arvore);
        flag("Flag_Retornar_Datas_de_Entrega_Mesmo_Liquidadas_ou_Canceladas",
             Flag_Retornar_Datas_de_Entrega_Mesmo_Liquidadas_ou_Canceladas);
        flag("Retornar_Pedido_de_Venda_e_Item", Retornar_Pedido_de_Venda_e_Item);
        flag("Retornar_Somente_ID_Pedido_Venda", Retornar_Somente_ID_Pedido_Venda);
        // Three cases are told apart: no property leaves the combo as it is, a null value clears
        // it, and a number selects that status.
        const QVariant status = vx::takeProperty(this, "dblkpID_Status_Pedido.KeyValue");
        if (status.isValid())
            dblkpID_Status_Pedido->setKeyValue(status.isNull() ? vx::Value() : vx::Value(status.toLongLong()));
        // Together with the status value this lets a caller fix the status and keep the user from
        // changing it.
        const QVariant habilitado = vx::takeProperty(this, "dblkpID_Status_Pedido.Enabled");
        if (habilitado.isValid())
            dblkpID_Status_Pedido->setEnabled(habilitado.toBool());
        // Tree and legend serve for picking an order. Without Flag_Grid the window just collects
        // criteria and closes with the select.
        TreePedidos->setVisible(Flag_Grid);
        pnlLegenda->setVisible(Flag_Grid);
        if (!Flag_Grid) {
            // adjustSize settles the width for the criteria alone; then only the height is
            // replaced by the fixed one.
            adjustSize();
            resize(width(), kAlturaFiltro);
        }
    }
    // Comes last so that the base class sees the options, visibility and size already in place.
    vx::TreePicker::showEvent(event);
}

void TfrmProcura_Pedido_Venda::dblkpID_RepresentanteClick()
{
    // An empty combo becomes 0, the value that the rest of the class treats as no representative
    // chosen.
    FID_Representante = dblkpID_Representante->isEmptyValue() ? 0 : dblkpID_Representante->keyValue().toInt();
}

void TfrmProcura_Pedido_Venda::btnProcura_ClienteClick(bool Entrega)
{
    qint64 escolhido = 0;
    QString razao;
    // The first callback prepares the search window and the second reads its result. Both write to
    // or read from locals by reference, and the result is used right after the call, so this
    // depends on open finishing before it returns.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [&](QWidget &j) {
            // Type 1 is passed in two ways: as a one-entry list for a representative and as the
            // default type for any other user.
            if (frmMain->ID_Representante_Atual >= 1)
                j.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{1});
            else
                j.setProperty("ID_Tipo_Terceiro_Padrao", 1);
        },
        [&](QWidget &j) {
            escolhido = j.property("ID_Terceiro_Selecionado").toLongLong();
            razao = j.property("Razao_Social_Terceiro_Selecionado").toString();
        });
    // With nothing picked the previous customer stays as it was, both the id and the text.
    if (escolhido == 0)
        return;
    (Entrega ? FID_Terceiro_Entrega : FID_Terceiro) = escolhido;
    (Entrega ? edtRazao_Social_Entrega : edtRazao_Social)->setText(razao);
}

void TfrmProcura_Pedido_Venda::cboxNivelAprovChange()
{
    // Each level filters on a different person column, so a person chosen for the previous level
    // cannot be carried over.
    ID_Entidade_Selecionada = 0;
    stxtEntidadeSelecionada->clear();
    // A combo without a selection reports -1, which is treated as "Não Selecionado".
    const int nivel = std::max(0, cboxNivelAprov->currentIndex());
    // The cap keeps the index inside the five entries. Picking "Resp. Aprov. Gerência" is index 2
    // and gives level 3.
    ID_Nivel_Hierarquico = kGrupoNivel[std::min(nivel, 4)];
    btnProcuraEntidade->setVisible(nivel > 0);
    stxtEntidadeSelecionada->setVisible(nivel > 0);
}

void TfrmProcura_Pedido_Venda::btnProcuraEntidadeClick()
{
    // The search is narrowed by the level that cboxNivelAprovChange stored, so that handler must
    // have run for the current combo position.
    const int responsavel = Procurar_Responsavel(this, ID_Nivel_Hierarquico).ID;
    if (responsavel > 0) {
        ID_Entidade_Selecionada = responsavel;
        stxtEntidadeSelecionada->setText(Select_Generico_Valor_Geral(
            QStringLiteral("Select Descricao_Entidade  From CA_Entidade  Where ID_Entidade = ") + vx::sqlNumber(responsavel)));
    } else {
        // Unlike the customer search, leaving without a choice drops the earlier person.
        // btnFiltrarClick then refuses to filter until a person is chosen or the level is set
        // back.
        ID_Entidade_Selecionada = 0;
        stxtEntidadeSelecionada->clear();
    }
}

bool TfrmProcura_Pedido_Venda::Sem_Criterio() const
{
    // The representative is deliberately absent from this test, so choosing one does not count as
    // a criterion by itself. Texts are trimmed as in Montar_Sentenca_SQL, so a field holding just
    // blanks is empty in both places. For the approval level the combo position is enough, because
    // btnFiltrarClick has already made sure a person goes with it.
    return FID_Terceiro == 0 && FID_Terceiro_Entrega == 0 && rxcalcID_Pedido_Venda->value() == vx::Decimal()
           && dateData_Emissao_PV_Inicial->isEmpty() && dateData_Emissao_PV_Final->isEmpty()
           && editPedido_Compra_Cliente->text().trimmed().isEmpty() && dblkpID_Tipo_Pedido_Venda->isEmptyValue()
           && dblkpID_Status_Pedido->isEmptyValue() && dblkpID_Destino_Venda->isEmptyValue()
           && dblkpID_Condicao_Pagamento->isEmptyValue() && cboxNivelAprov->currentIndex() <= 0
           && edtCodigo_Material_Cliente->text().trimmed().isEmpty();
}

void TfrmProcura_Pedido_Venda::btnFiltrarClick()
{
    // A level without a person would pass Sem_Criterio yet add no condition to the select, so it
    // is stopped here first.
    if (cboxNivelAprov->currentIndex() > 0 && ID_Entidade_Selecionada == 0) {
        vx::information(QStringLiteral("Deve informar alguma Entidade!"));
        btnProcuraEntidade->setFocus();
        return;
    }
    // A user may go on with a representative set, with linked representatives or with behaviour
    // 12. This check matters for Montar_Sentenca_SQL, which adds no representative condition when
    // the first two are missing.
    if (FID_Representante < 1 && frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty()
        && !frmMain->Verificar_Comportamento_Entidade(kComportamento_Todos_Representantes, false)) {
        vx::information(QStringLiteral("Filtro não disponível para o usuário atual!"));
        return;
    }
    if (Sem_Criterio()) {
        vx::information(QStringLiteral("Deve informar algum Critério de Seleção!"));
        btnProcura_Cliente->setFocus();
        return;
    }
    // Stored in the field because both ways out need it: done passes it to the caller, and fill
    // sends it to the server.
    Sentenca_SQL = Montar_Sentenca_SQL();
    if (!Flag_Grid) {
        accept();
        return;
    }
    Montar_Arvore_de_Pedidos();
}

QString TfrmProcura_Pedido_Venda::Montar_Sentenca_SQL() const
{
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // The full form reads VD_Pedido alone; the short one joins PG_Terceiro for the customer's name
    // and document. Both call the order table A and already end in a Where, which the conditions
    // below count on.
    QString s = Flag_Select_Todos_Campos_Pedidos
                    ? QStringLiteral("Select A.*  From VD_Pedido A  Where A.ID_Empresa = %1").arg(empresa)
                    : QStringLiteral("Select A.ID_Pedido_Venda, A.ID_Terceiro, A.Data_Emissao_PV, A.ID_Status_Pedido_Venda,"
                                     " B.Razao_Social, B.Tipo_de_Pessoa, B.CNPJ_CPF"
                                     "  From VD_Pedido A  Inner Join PG_Terceiro B on B.ID_Terceiro = A.ID_Terceiro"
                                     "  Where A.ID_Empresa = %1")
                          .arg(empresa);
    // Appends one condition. The leading blanks separate it from the text before it.
    const auto e = [&](const QString &condicao) { s += QStringLiteral("    and ") + condicao; };
    const QString material = edtCodigo_Material_Cliente->text().trimmed();
    // Items are searched in a subselect, not a join, so an order with several matching items still
    // comes back once.
    if (!material.isEmpty())
        e(QStringLiteral("A.ID_Pedido_Venda in (Select I.ID_Pedido_Venda From VD_Pedido_Item I"
                         " Where I.Codigo_Material_no_Cliente = %1)")
              .arg(vx::sqlText(material)));
    if (FID_Terceiro > 0)
        e(QStringLiteral("A.ID_Terceiro = ") + vx::sqlNumber(FID_Terceiro));
    if (FID_Terceiro_Entrega > 0)
        e(QStringLiteral("A.ID_Terceiro_Entrega = ") + vx::sqlNumber(FID_Terceiro_Entrega));
    if (rxcalcID_Pedido_Venda->value() != vx::Decimal())
        e(QStringLiteral("A.ID_Pedido_Venda = ") + vx::sqlNumber(rxcalcID_Pedido_Venda->value().rescaled(0)));
    // Each date bound stands alone, so filling in just one of them gives a period open at the
    // other end.
    if (!dateData_Emissao_PV_Inicial->isEmpty())
        e(QStringLiteral("A.Data_Emissao_PV >= ") + vx::sqlDate(dateData_Emissao_PV_Inicial->date()));
    if (!dateData_Emissao_PV_Final->isEmpty())
        e(QStringLiteral("A.Data_Emissao_PV <= ") + vx::sqlPeriodEnd(dateData_Emissao_PV_Final->date()));
    // Orders issued by the current user stay in the result even when they belong to another
    // representative.
    const QString emissor = QStringLiteral("A.ID_Responsavel_Emissao_PV = ") + vx::sqlNumber(frmMain->Entidade_Atual);
    // A chosen representative takes precedence over the linked list. With representative 7 and
    // user 15 the condition reads (A.ID_Representante = 7 or A.ID_Responsavel_Emissao_PV = 15).
    // The brackets are needed because "or" binds more loosely than "and"; without them the user's
    // own orders would escape the company and all other conditions.
    if (FID_Representante >= 1) {
        e(QStringLiteral("(A.ID_Representante = %1 or %2)").arg(vx::sqlNumber(FID_Representante), emissor));
    } else if (!frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty()) {
        // Only whole numbers enter the select; a list that is not one leaves the user's own orders.
        const std::optional<QString> lista = vx::sqlNumberList(frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual);
        e(lista && !lista->isEmpty() ? QStringLiteral("(A.ID_Representante in (%1) or %2)").arg(*lista, emissor)
                                     : QStringLiteral("(%1)").arg(emissor));
    }
    const QString compra = editPedido_Compra_Cliente->text().trimmed();
    if (!compra.isEmpty())
        e(QStringLiteral("A.Pedido_Compra_Cliente = ") + vx::sqlText(compra));
    // The column texts already end in the equals sign, so the loop has just the key to add. A new
    // lookup criterion needs a row here and a test in Sem_Criterio.
    const struct {
        const vx::DBLookupComboBox *lookup;
        const char *coluna;
    } lookups[] = {{dblkpID_Tipo_Pedido_Venda, "A.ID_Tipo_Pedido_Venda = "},
                   {dblkpID_Status_Pedido, "A.ID_Status_Pedido_Venda = "},
                   {dblkpID_Destino_Venda, "A.ID_Destino_Venda = "},
                   {dblkpID_Condicao_Pagamento, "A.ID_Condicao_Pagamento = "}};
    for (const auto &l : lookups)
        if (!l.lookup->isEmptyValue())
            e(QString::fromLatin1(l.coluna) + vx::sqlNumber(l.lookup->keyValue().toInt()));
    const int nivel = cboxNivelAprov->currentIndex();
    // The first entry of kColunasNivel is a null pointer, so level 0 must not get past this test.
    // Level 3 with person 42 gives A.ID_Resp_Aprovacao_Credito = 42.
    if (nivel >= 1 && nivel <= 4 && ID_Entidade_Selecionada > 0)
        e(QString::fromLatin1(kColunasNivel[nivel]) + QStringLiteral(" = ") + vx::sqlNumber(ID_Entidade_Selecionada));
    s += QStringLiteral("  Order By A.ID_Pedido_Venda");
    return s;
}

void TfrmProcura_Pedido_Venda::Montar_Arvore_de_Pedidos()
{
    refill();
}

void TfrmProcura_Pedido_Venda::fill()
{
    // Asks the server to run Sentenca_SQL and turn the result into a tree of orders, items and, if
    // wanted, deliveries. The select must have been stored before this runs.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_arvore_pedidos_itens_entregas"));
    // The flag travels as text, -1 for true and 0 for false.
    Adicionar_Elemento_XML(comando, QStringLiteral("listar_entrega_na_arvore"),
                           Flag_Listar_Entrega_na_Arvore ? QStringLiteral("-1") : QStringLiteral("0"));
    Adicionar_Elemento_XML(comando, QStringLiteral("sentenca_sql"), Sentenca_SQL);
    Output_XML = Enviar_Comando_SVD(Texto_Comando_XML(comando));
    // Emptied before the reply is looked at, so an empty reply does not leave the orders of an
    // earlier search behind.
    XML_Retorno = QDomDocument();
    if (Output_XML.trimmed().isEmpty())
        return;
    XML_Retorno = parseReply(Output_XML);
    // The flag that told the server whether to list deliveries also decides whether they are read.
    if (Flag_Listar_Entrega_na_Arvore)
        Carregar_Arvore_Pedidos_Itens_Entregas();
    else
        Carregar_Arvore_Pedidos_Itens();
}

void TfrmProcura_Pedido_Venda::Carregar_Arvore_Pedidos_Itens() { Carregar_Pedidos(false); }

void TfrmProcura_Pedido_Venda::Carregar_Arvore_Pedidos_Itens_Entregas() { Carregar_Pedidos(true); }

// Builds up to three levels whose keys grow with depth: order number in 8 digits, item number in
// 3, then the delivery date. Order 1234 has the key 00001234, its item 2 has 00001234002, and a
// delivery adds ten more characters as dd/mm/yyyy. That makes lengths of 8, 11 and 21, from which
// nodeChosen tells the levels apart.
void TfrmProcura_Pedido_Venda::Carregar_Pedidos(bool Com_Entregas)
{
    const auto imagem = [](QTreeWidgetItem *node, int valor) {
        // The number is stored even when it has no icon, because nodeChosen later judges the
        // node's state by it.
        node->setData(0, ImagemRole, valor);
        const QString nome = iconeImagem(valor);
        if (!nome.isEmpty())
            node->setIcon(0, vx::icon(nome));
    };
    const QDomElement raiz = XML_Retorno.documentElement();
    for (QDomElement pedido = raiz.firstChildElement(QStringLiteral("pedido")); !pedido.isNull();
         pedido = pedido.nextSiblingElement(QStringLiteral("pedido"))) {
        const QString numero = childText(pedido, QStringLiteral("id_pedido_venda"));
        // The text shows the number as received, while the key needs leading zeros so that the
        // item part starts at a known position.
        const QString chavePedido = Preencher_Zeros_Esquerda(numero, 8);
        QTreeWidgetItem *noPedido = addNode(nullptr,
                                            numero + QStringLiteral(" - ") + dataResposta(pedido, "data_emissao_pv") + QStringLiteral(" - ")
                                                + pedido.firstChildElement(QStringLiteral("razao_social")).text(),
                                            chavePedido);
        imagem(noPedido, 0);
        for (QDomElement item = pedido.firstChildElement(QStringLiteral("item")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("item"))) {
            const QString numeroItem = Preencher_Zeros_Esquerda(childText(item, QStringLiteral("id_pedido_venda_item")), 3);
            const QString texto =
                numeroItem + QStringLiteral(" - ") + item.firstChildElement(QStringLiteral("descricao_material_pv")).text()
                + QStringLiteral(" - ") + quantidadePedido(vx::TreePicker::childDecimal(item, QStringLiteral("qtde_total_pedida_item_pv"))) + QLatin1Char(' ')
                + childText(item, QStringLiteral("codigo_unidade_pv")) + QStringLiteral(" - ") + QStringLiteral("Vl.Unit.: ")
                + vx::formatFloat(QStringLiteral("\"R$ \"#,##0.000"), vx::TreePicker::childDecimal(item, QStringLiteral("valor_unitario_item_pv")));
            const QString chaveItem = chavePedido + numeroItem;
            QTreeWidgetItem *noItem = addNode(noPedido, texto, chaveItem);
            // The item's status number is used directly as its image number, so status 1 shows as
            // pending and 3 as fulfilled.
            imagem(noItem, int(vx::TreePicker::childDecimal(item, QStringLiteral("id_status_pedido_item")).rescaled(0).toInt64()));
            if (!Com_Entregas)
                continue;
            for (QDomElement entrega = item.firstChildElement(QStringLiteral("entrega")); !entrega.isNull();
                 entrega = entrega.nextSiblingElement(QStringLiteral("entrega"))) {
                const vx::Decimal pedida = vx::TreePicker::childDecimal(entrega, QStringLiteral("quantidade_pedida_item_pv"));
                const vx::Decimal atendida = vx::TreePicker::childDecimal(entrega, QStringLiteral("quantidade_atendida_item_pv"));
                const QString data = dataResposta(entrega, "data_entrega_item_pv");
                QTreeWidgetItem *noEntrega =
                    addNode(noItem,
                            QStringLiteral("Data de Entrega: ") + data + QStringLiteral(" - Qtde. Pedida: ") + quantidadePedido(pedida)
                                + QStringLiteral(" - Qtde. Atendida: ") + quantidadePedido(atendida),
                            chaveItem + data);
                // Deliveries take their state from what is still open. With 10 ordered and 4
                // fulfilled, 6 remain and the image is 1, pending; with 10 of 10, or more than was
                // ordered, nothing remains and the image is 3, fulfilled.
                imagem(noEntrega, pedida - atendida <= vx::Decimal() ? 3 : 1);
            }
        }
    }
    TreePedidos->expandAll();
}

int TfrmProcura_Pedido_Venda::Imagem(const QTreeWidgetItem *Node)
{
    // A missing node counts as image 0, so asking for the parent of a top-level order does no
    // harm.
    return Node ? Node->data(0, ImagemRole).toInt() : 0;
}

void TfrmProcura_Pedido_Venda::nodeChosen(QTreeWidgetItem *node)
{
    // Checks the chosen node against what the caller asked for, splits its key into the return
    // fields and closes the window. Each refusal shows a message and leaves the window open for
    // another pick.
    if (!node) {
        vx::information(QStringLiteral("Favor selecionar um Pedido !"));
        return;
    }
    const QString chave = keyOf(node).toString();
    if (Flag_Listar_Entrega_na_Arvore) {
        // Order keys have 8 characters and item keys 11, so anything shorter than 12 carries no
        // delivery date.
        if (chave.size() < 12) {
            vx::information(QStringLiteral("O item selecionado não é uma Data de Entrega de Item de Venda."));
            return;
        }
        // Both the delivery and the item above it must be pending, image 1, unless the caller also
        // accepts settled or cancelled ones.
        if (!Flag_Retornar_Datas_de_Entrega_Mesmo_Liquidadas_ou_Canceladas && (Imagem(node) != 1 || Imagem(node->parent()) != 1)) {
            vx::information(QStringLiteral("O item selecionado não está pendente. Favor selecionar outro item."));
            return;
        }
    }
    ID_Pedido_Retorno = vx::strToIntDef(chave.left(8), 0);
    // More than 8 characters means an item or a delivery was picked, not the order itself.
    if (chave.size() > 8) {
        if (Retornar_Somente_ID_Pedido_Venda) {
            vx::information(QStringLiteral("Deve ser selecionada somente a capa do Pedido de Venda!"));
            return;
        }
        // Characters 8 to 10 hold the item number, so 00001234002 gives item 2.
        ID_Pedido_Item_Retorno = vx::strToIntDef(chave.mid(8, 3), 0);
        ID_Status_Pedido_Item_Retorno = Imagem(node);
        // Positions 11 to 20 hold the delivery date, returned with the time at midnight. An item
        // key ends before them and returns a null date.
        ID_Pedido_Item_Entrega_Retorno = chave.size() > 11 ? QDateTime(vx::strToDate(chave.mid(11, 10)), QTime(0, 0)) : QDateTime();
    } else {
        // The order itself was picked, so the item, status and delivery fields go back to nothing
        // chosen.
        ID_Pedido_Item_Retorno = 0;
        ID_Status_Pedido_Item_Retorno = 0;
        ID_Pedido_Item_Entrega_Retorno = QDateTime();
    }
    // Tested after the key has been split, since item number 0 is the sign that no item was
    // picked.
    if (Retornar_Pedido_de_Venda_e_Item && ID_Pedido_Item_Retorno == 0) {
        vx::information(QStringLiteral("Deve ser selecionado um item do Pedido de Venda!"));
        return;
    }
    accept();
}

void TfrmProcura_Pedido_Venda::done(int result)
{
    // QDialog calls done on accepting and on rejecting alike, so callers find these properties in
    // both cases and need the dialog's result to tell them apart. Sentenca_SQL is what matters
    // without the grid, the ids when a node was chosen. They are set before the base class
    // finishes closing the window.
    XML_Retorno = QDomDocument();
    setProperty("Sentenca_SQL", Sentenca_SQL);
    setProperty("ID_Pedido_Retorno", ID_Pedido_Retorno);
    setProperty("ID_Pedido_Item_Retorno", ID_Pedido_Item_Retorno);
    setProperty("ID_Status_Pedido_Item_Retorno", ID_Status_Pedido_Item_Retorno);
    setProperty("ID_Pedido_Item_Entrega_Retorno", ID_Pedido_Item_Entrega_Retorno);
    vx::TreePicker::done(result);
}

void registerWindows_UfrmProcura_Pedido_Venda()
{
    // Registers the window under its class name, the same kind of name this form uses to open the
    // customer search.
    vx::registerWindow<TfrmProcura_Pedido_Venda>(QStringLiteral("TfrmProcura_Pedido_Venda"));
}
