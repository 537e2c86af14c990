/*
 * Shows stock balances as a tree of warehouse, owner, product, lot and length, from which the user
 * opens lot windows, prints, or hands one lot back to the opener. The filter dialog or the direct
 * path leaves a request in XML_Input_Atual; Montar_Arvore_de_Saldos sends it, and a streaming
 * reader calls back as pieces of the reply come, so the tree grows from the event loop. Each node
 * has an entry in valores_ at its absolute index, and the actions read that entry, not the node's
 * text. Nodes and entries therefore have to be added and removed together. Inputs are read on
 * show, the first activation starts the search, and done publishes the result as properties.
 */
#include "client/stock/UfrmSaldos_em_Estoque.h"

#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/Acoes_Lote.h"
#include "client/stock/Saldos_em_Estoque.h"
#include "client/stock/UfrmProcura_Saldos_em_Estoque.h"

#include "domain/Codes.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <type_traits>

namespace {

// The role after the picker's own index role, so that the icon number kept on a node does not
// overwrite its index.
constexpr int kIconeRole = vx::TreePicker::IndexRole + 1;

// Node images (indices of the classic 18-by-18 image list).
constexpr int kIconeInspecao = 3, kIconeAlmoxarifado = 9, kIconeComprimento = 10, kIconeProduto = 12,
              kIconeTerceiro = 13, kIconeLote = 14, kIconeLoteTerceiro = 17;

// Turns an image number into the name of its picture. kIconeLote has no case of its own: it takes
// the default, as would a number not listed.
QString nomeIcone(int icone)
{
    switch (icone) {
    case kIconeInspecao: return QStringLiteral("saldo_inspecao");
    case kIconeAlmoxarifado: return QStringLiteral("saldo_almoxarifado");
    case kIconeComprimento: return QStringLiteral("saldo_comprimento");
    case kIconeProduto: return QStringLiteral("saldo_produto");
    case kIconeTerceiro: return QStringLiteral("saldo_terceiro");
    case kIconeLoteTerceiro: return QStringLiteral("saldo_lote_terceiro");
    default: return QStringLiteral("saldo_lote");
    }
}

// The column fillers of the node texts and keys: the value trimmed, then blanks after it
// (Direita) or before it (Esquerda) up to the width; a value as wide or wider stays whole.
QString Direita(const QString &texto, int largura)
{
    const QString t = texto.trimmed();
    // A value wider than its column pushes the columns after it to the right, so texts that have
    // to line up are cut with left() before they come here.
    return t.size() >= largura ? t : t + QString(largura - t.size(), QLatin1Char(' '));
}

QString Esquerda(const QString &texto, int largura)
{
    const QString t = texto.trimmed();
    return t.size() >= largura ? t : QString(largura - t.size(), QLatin1Char(' ')) + t;
}

// Trims before padding, so that blanks around an id do not take the place of zeros in the
// fixed-width parts of the node keys.
QString Zeros(const QString &texto, int largura)
{
    return Preencher_Zeros_Esquerda(texto.trimmed(), largura);
}

QString Quantidade(const vx::Decimal &valor)
{
    return vx::formatFloat(QStringLiteral("##,##0.000"), valor);
}

// A quantity followed by a blank and its unit, in a column of the given width.
QString Coluna(const vx::Decimal &valor, const QString &unidade, int largura)
{
    // Number and unit are padded as one text, so the unit ends at the column's right edge: a text
    // of 12 characters in a width of 18 gets six blanks before it.
    return Esquerda(Quantidade(valor) + QLatin1Char(' ') + unidade.trimmed(), largura);
}

// Empty or non-numeric text gives 0, which the callers treat as "no id"; a failed conversion is
// not reported.
qint64 Inteiro(const QString &texto)
{
    return texto.trimmed().toLongLong();
}

const QString kLoteNaoSelecionado = QStringLiteral("O Lote precisa ser selecionado !");

} // namespace

QString No_Saldo_Estoque::Codigo_Lote() const
{
    // The number is filled up to six digits after the series: series "A" and lot 123 give
    // "A000123". This is the form in which checked lots are listed for printing.
    return Serie_Lote.trimmed() + Preencher_Zeros_Esquerda(QString::number(ID_Lote), 6);
}

TfrmSaldos_em_Estoque::TfrmSaldos_em_Estoque(QWidget *owner) : vx::TreePicker(owner, QStringLiteral("TreeSaldos_em_Estoque"))
{
    setObjectName(QStringLiteral("frmSaldos_em_Estoque"));
    setWindowTitle(QStringLiteral("Consulta de Saldos em Estoque"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(820, 521);
    setFillMode(FillMode::Manual);

    // The cast is unchecked: the base class must have set a vertical box layout. The tool bar goes
    // in at 0 and the header at 1, above the tree the base already placed, and the legend is added
    // last.
    auto *principal = static_cast<QVBoxLayout *>(layout());

    // Tool bar.
    auto *topo = new QWidget(this);
    vx::FormBuilder form(topo);
    auto bar = form.toolBar(QStringLiteral("Too_padrao"));
    btnFiltrar = bar.button(QStringLiteral("btnFiltrar"), QStringLiteral("filtrar"), QStringLiteral("Nova Procura"),
                            [this] { btnFiltrarClick(); });
    btnMovimento = bar.button(QStringLiteral("btnMovimento"), QStringLiteral("saldo_movimento"), QStringLiteral("Movimento"),
                              [this] { btnMovimentoClick(); });
    btnRastreamento = bar.button(QStringLiteral("btnRastreamento"), QStringLiteral("saldo_rastreamento"),
                                 QStringLiteral("Rastreamento"), [this] { btnRastreamentoClick(); });
    btnSelecionar_Lote = bar.button(QStringLiteral("btnSelecionar_Lote"), QStringLiteral("confirmar"),
                                    QStringLiteral("Selecionar Lote"), [this] { btnSelecionar_LoteClick(); });
    btnRastreamento_Qualidade = bar.button(QStringLiteral("btnRastreamento_Qualidade"), QStringLiteral("saldo_qualidade"),
                                           QStringLiteral("Rastreamento da Qualidade"),
                                           [this] { btnRastreamento_QualidadeClick(); });
    btnPedidos_Com_Reserva = bar.button(QStringLiteral("btnPedidos_Com_Reserva"), QStringLiteral("saldo_pedidos"),
                                        QStringLiteral("Pedidos com Reserva do Lote Selecionado"),
                                        [this] { btnPedidos_Com_ReservaClick(); });
    btnReserva_Lote_Representante = bar.button(QStringLiteral("btnReserva_Lote_Representante"),
                                               QStringLiteral("saldo_representantes"),
                                               QStringLiteral("Reservas de Lote Por Representantes"),
                                               [this] { btnReserva_Lote_RepresentanteClick(); });
    // No click handler is passed, because InstantPopup makes a press open the menu, and the menu's
    // actions do the work.
    btnImpressao = bar.button(QStringLiteral("btnImpressao"), QStringLiteral("imprimir"), QString());
    btnImpressao->setText(QStringLiteral("Imprimir"));
    btnImpressao->setToolTip(QString());
    btnImpressao->setStatusTip(QString());
    btnImpressao->setAccessibleName(QStringLiteral("Imprimir"));
    pmMenu_Impressao = vx::named(new QMenu(this), QStringLiteral("pmMenu_Impressao"));
    // Makes one menu entry bound to a method of this window. The method pointer is captured by
    // value since the connection lives on after the constructor has returned.
    const auto item = [this](const char *nome, const QString &texto, void (TfrmSaldos_em_Estoque::*acao)()) {
        QAction *a = vx::named(pmMenu_Impressao->addAction(texto), QLatin1String(nome));
        connect(a, &QAction::triggered, this, [this, acao] { vx::guarded([this, acao] { (this->*acao)(); }); });
        return a;
    };
    ImprimirListaEstoque1 = item("ImprimirListaEstoque1", QStringLiteral("Imprimir Lista de Estoque"),
                                 &TfrmSaldos_em_Estoque::ImprimirListadeEstoque1Click);
    ImprimirListaEstoqueSelecionados1 = item("ImprimirListaEstoqueSelecionados1",
                                             QStringLiteral("Imprimir Lista de Estoque - Produtos Selecionados"),
                                             &TfrmSaldos_em_Estoque::ImprimirListadeEstoqueProdutosSelecionados1Click);
    ImprimirEtiqueta1 = item("ImprimirEtiqueta1", QStringLiteral("Imprimir Etiqueta"), &TfrmSaldos_em_Estoque::ImprimirEtiqueta1Click);
    btnImpressao->setMenu(pmMenu_Impressao);
    btnImpressao->setPopupMode(QToolButton::InstantPopup);
    btnCadastro_Lotes = bar.button(QStringLiteral("btnCadastro_Lotes"), QStringLiteral("saldo_lotes"),
                                   QStringLiteral("Cadastro de Lotes"), [this] { btnCadastro_LotesClick(); });
    btnCertificado_de_Qualidade = bar.button(QStringLiteral("btnCertificado_de_Qualidade"), QStringLiteral("saldo_certificado"),
                                             QStringLiteral("Certificado de Qualidade"),
                                             [this] { btnCertificado_de_QualidadeClick(); });
    btnExportar_Lista_Estoque_Excel = bar.button(QStringLiteral("btnExportar_Lista_Estoque_Excel"), QStringLiteral("saldo_excel"),
                                                 QStringLiteral("Exportar para Excel"),
                                                 [this] { btnExportar_Lista_Estoque_ExcelClick(); });
    for (QToolButton *b : {btnFiltrar, btnMovimento, btnRastreamento, btnSelecionar_Lote, btnRastreamento_Qualidade,
                           btnPedidos_Com_Reserva, btnReserva_Lote_Representante, btnCadastro_Lotes,
                           btnCertificado_de_Qualidade, btnExportar_Lista_Estoque_Excel})
        b->setFixedSize(31, 31);
    // Only the height is fixed here: this button shows a text, so the square size given to the
    // icon buttons would cut it.
    btnImpressao->setFixedHeight(31);
    // Hidden until FormActivate knows from Retorno_de_Lote whether the opener wants a lot back.
    btnSelecionar_Lote->setVisible(false);
    principal->insertWidget(0, topo);

    // Header line: the column titles sit at fixed positions over the fixed-pitch node texts.
    auto *cabecalho = vx::named(new QWidget(this), QStringLiteral("pnlCabecalho"));
    QFont negrito(QStringLiteral("Courier New"), 10, QFont::Bold);
    negrito.setStyleHint(QFont::TypeWriter);
    negrito.setFixedPitch(true);
    cabecalho->setFont(negrito);
    cabecalho->setFixedHeight(20);
    const auto titulo = [cabecalho](const char *nome, const QString &texto) {
        auto *l = vx::named(new QLabel(texto, cabecalho), QLatin1String(nome));
        l->adjustSize();
        return l;
    };
    lblMateriais_Encontrados = titulo("lblMateriais_Encontrados", QStringLiteral("Materiais Encontrados"));
    lblMateriais_Encontrados->move(4, 2);
    // These four titles get no position here. It depends on the permission to print the list,
    // which is read on activation, and Posicionar_Titulos then moves them.
    lblFornecedor = titulo("lblFornecedor", QStringLiteral("FOR"));
    lblDP = titulo("lblDP", QStringLiteral("DP"));
    lblQuantidade = titulo("lblQuantidade", QStringLiteral("Quantidade"));
    lblQuantidade_Reservada = titulo("lblQuantidade_Reservada", QStringLiteral("Qtde.Reserv"));
    principal->insertWidget(1, cabecalho);

    // The tree: fixed-pitch, so that the columns of the node texts line up.
    TreeSaldos_em_Estoque = tree();
    QFont fixa(QStringLiteral("Courier New"), 8);
    fixa.setStyleHint(QFont::TypeWriter);
    fixa.setFixedPitch(true);
    TreeSaldos_em_Estoque->setFont(fixa);
    TreeSaldos_em_Estoque->setSelectionBehavior(QAbstractItemView::SelectRows);
    TreeSaldos_em_Estoque->setMouseTracking(true);
    TreeSaldos_em_Estoque->setIndentation(21);
    TreeSaldos_em_Estoque->setIconSize(QSize(18, 18));

    // Footer legend.
    auto *rodape = vx::named(new QWidget(this), QStringLiteral("pnlLegenda"));
    auto *legenda = new QHBoxLayout(rodape);
    legenda->setContentsMargins(4, 2, 4, 2);
    legenda->addWidget(vx::named(new QLabel(QStringLiteral("*  Material Reclassificado"), rodape),
                                 QStringLiteral("lblMaterial_Reclassificado")));
    // Takes the picture through nomeIcone, as the nodes do, so the legend keeps matching the tree
    // when a picture is changed there.
    const auto legendaIcone = [&](int icone, const char *nome, const QString &texto) {
        auto *imagem = new QLabel(rodape);
        imagem->setPixmap(vx::icon(nomeIcone(icone)).pixmap(18, 18));
        legenda->addSpacing(16);
        legenda->addWidget(imagem);
        legenda->addWidget(vx::named(new QLabel(texto, rodape), QLatin1String(nome)));
    };
    legendaIcone(kIconeLoteTerceiro, "lblMaterial_de_Terceiro", QStringLiteral("Material de Terceiro"));
    legendaIcone(kIconeInspecao, "lblMaterial_em_Inspecao", QStringLiteral("Material em Inspeção Qualidade"));
    legenda->addStretch();
    principal->addWidget(rodape);

    FormCreate();
}

void TfrmSaldos_em_Estoque::FormCreate()
{
    XML_Saldos_em_Estoque = QDomDocument();
    ID_Produto_Selecionado = 0;
    Limpar_Retorno_de_Lote();
    Tela_Ja_Ativada = false;
}

// Clears not only the returned lot but also inputs of the opener: the return mode, the calling
// process and the two consultation modes. It has to run before those are set; run later, it would
// turn a lot selection into a plain consultation.
void TfrmSaldos_em_Estoque::Limpar_Retorno_de_Lote()
{
    Retorno_de_Lote = false;
    ID_Empresa = 0;
    ID_Almoxarifado = 0;
    ID_Terceiro = 0;
    ID_Produto = 0;
    ID_Lote = 0;
    Serie_Lote.clear();
    Lote_Comprimento = vx::Decimal();
    Tipo_Processo_Chamado = 0;
    Consulta_de_Materiais_Improdutivos = false;
    Consulta_Sem_Filtro_de_Produto = false;
}

// The inputs an opener of another area left as properties (the menu, the registry).
void TfrmSaldos_em_Estoque::Ler_Propriedades()
{
    // A property that is not there leaves its field untouched, so values an opener assigned
    // directly to the fields survive this reading.
    const auto ler = [this](const char *nome, auto &campo) {
        const QVariant valor = vx::takeProperty(this, nome);
        if (!valor.isValid())
            return;
        using T = std::decay_t<decltype(campo)>;
        if constexpr (std::is_same_v<T, bool>)
            campo = valor.toBool();
        else if constexpr (std::is_same_v<T, int>)
            campo = valor.toInt();
        else if constexpr (std::is_same_v<T, double>)
            campo = valor.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        else
            campo = valor.toString();
    };
    ler("Retorno_de_Lote", Retorno_de_Lote);
    ler("Tipo_Processo_Chamado", Tipo_Processo_Chamado);
    ler("Inspecao_de_Lote", Inspecao_de_Lote);
    ler("Consulta_de_Materiais_Improdutivos", Consulta_de_Materiais_Improdutivos);
    ler("Filtrar_Todas_Empresas", Filtrar_Todas_Empresas);
    ler("Produto_Sugerido", Produto_Sugerido);
    ler("Consulta_Sem_Filtro_de_Produto", Consulta_Sem_Filtro_de_Produto);
    ler("Material_LCG", Material_LCG);
    ler("ID_Grupo_Produto_Sugerido", ID_Grupo_Produto_Sugerido);
    ler("ID_Tipo_Produto_Sugerido", ID_Tipo_Produto_Sugerido);
    ler("Espessura_Sugerido", Espessura_Sugerido);
    ler("Largura_Sugerido", Largura_Sugerido);
    ler("Comprimento_Sugerido", Comprimento_Sugerido);
    ler("Base_Sugerido", Base_Sugerido);
    ler("Aba_Sugerido", Aba_Sugerido);
    ler("Abinha_Sugerido", Abinha_Sugerido);
    ler("Diametro_Sugerido", Diametro_Sugerido);
    ler("ID_Qualidade_Material_Sugerido", ID_Qualidade_Material_Sugerido);
    ler("Decapado_Sugerido", Decapado_Sugerido);
    ler("Material_Decapado_Sugerido", Material_Decapado_Sugerido);
    ler("ID_Produto_Selecionado", ID_Produto_Selecionado);
}

void TfrmSaldos_em_Estoque::showEvent(QShowEvent *event)
{
    // The inputs are taken when the window is shown; the tree is built when it is activated.
    if (!Tela_Ja_Ativada)
        Ler_Propriedades();
    vx::TreePicker::showEvent(event);
}

void TfrmSaldos_em_Estoque::changeEvent(QEvent *event)
{
    vx::TreePicker::changeEvent(event);
    // Qt sends this event both when the window gains and when it loses activation; the test for
    // the active window lets only the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        vx::guarded([this] { FormActivate(); });
}

void TfrmSaldos_em_Estoque::FormActivate()
{
    // The permission and the title positions are refreshed on each activation; what follows the
    // Tela_Ja_Ativada test runs once per opening.
    Permitir_Impressao_da_Lista_de_Estoque = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Imprimir_Lista_de_Estoque, false);
    Posicionar_Titulos();
    if (Tela_Ja_Ativada)
        return;
    // Set before the search starts, because the filter dialog and the wait window take the
    // activation away and give it back. With the flag still false, that return would come in here
    // again and start a second search inside the first.
    Tela_Ja_Ativada = true;
    btnSelecionar_Lote->setVisible(Retorno_de_Lote);
    Limpar_Arvore();
    if (Consulta_Sem_Filtro_de_Produto)
        Enviar_Pedido_Direto();
    else
        Montar_Filtro_de_Saldos();
}

void TfrmSaldos_em_Estoque::Posicionar_Titulos()
{
    // With the permission, lot nodes carry a check box that moves their text to the right, so the
    // titles move too: "Quantidade" stands at 590 instead of 579. These positions belong together
    // with the column widths in the node texts; change them together.
    const bool com = Permitir_Impressao_da_Lista_de_Estoque;
    lblFornecedor->move(com ? 501 : 484, 2);
    lblDP->move(com ? 539 : 519, 2);
    lblQuantidade->move(com ? 590 : 579, 2);
    lblQuantidade_Reservada->move(com ? 707 : 692, 2);
}

void TfrmSaldos_em_Estoque::done(int result)
{
    // QDialog comes through done on accept and on reject alike, so the properties are written in
    // both cases and the opener has to look at the result code. Quantities go as text, which keeps
    // their decimal digits exact.
    setProperty("ID_Empresa", ID_Empresa);
    setProperty("ID_Almoxarifado", ID_Almoxarifado);
    setProperty("ID_Terceiro", ID_Terceiro);
    setProperty("ID_Produto", ID_Produto);
    setProperty("Serie_Lote", Serie_Lote);
    setProperty("ID_Lote", ID_Lote);
    setProperty("Saldo_Lote", Saldo_Lote.toString());
    setProperty("Qtde_Reservada", Qtde_Reservada.toString());
    setProperty("ID_Qualid_Material", ID_Qualid_Material);
    setProperty("Lote_Comprimento", Lote_Comprimento.toString());
    FormClose();
    vx::TreePicker::done(result);
}

void TfrmSaldos_em_Estoque::FormClose()
{
    // With the flag down, showing the window again reads the inputs anew and starts a new search.
    // Clearing the tree also drops a reply still being read, so no more nodes are added after
    // closing.
    Tela_Ja_Ativada = false;
    Limpar_Arvore();
}

void TfrmSaldos_em_Estoque::btnFiltrarClick()
{
    // The tree is emptied before the dialog opens, so cancelling the dialog leaves the window
    // empty rather than with the former result.
    Limpar_Arvore();
    Montar_Filtro_de_Saldos();
}

void TfrmSaldos_em_Estoque::Montar_Filtro_de_Saldos()
{
    // The former request is dropped first. If the dialog is cancelled the document stays empty,
    // and Atualizar_Arvore_de_Saldos then has nothing to repeat.
    XML_Input_Atual = QDomDocument();
    XML_Filtro_Temporario = QDomDocument();
    bool confirmado = false;
    {
        // The dialog lives only inside this block and is gone before the search begins, so
        // whatever the request needs from its fields and controls has to be read before the
        // closing brace.
        TfrmProcura_Saldos_em_Estoque dialogo(this);
        if (Material_LCG) {
            dialogo.Filtro_Materiais_LCG = true;
            dialogo.Espessura_Material_LCG = Espessura_Sugerido;
            dialogo.Largura_Material_LCG = Largura_Sugerido;
            dialogo.Comprimento_Material_LCG = Comprimento_Sugerido;
            dialogo.ID_Qualidade_Material_LCG = ID_Qualidade_Material_Sugerido;
            dialogo.ID_Tipo_Produto_LCG = ID_Tipo_Produto_Sugerido;
            dialogo.ID_Grupo_Produto_LCG = ID_Grupo_Produto_Sugerido;
            dialogo.Material_Decapado_LCG = Material_Decapado_Sugerido;
        }
        dialogo.Procura_Com_Saldo = true;
        if (Consulta_de_Materiais_Improdutivos) {
            dialogo.Somente_Materiais_Improdutivos = true;
        } else {
            // The permission to search all companies is handed on only for productive materials; a
            // search for non-productive ones leaves the dialog's own value, false.
            dialogo.Somente_Materiais_Produtivos = true;
            dialogo.Filtrar_Todas_Empresas = Filtrar_Todas_Empresas;
        }
        // The values are matched to TProduto by position. Most of them are doubles, so a field
        // moved or inserted there would put measures in the wrong places without a compile error.
        if (Produto_Sugerido)
            dialogo.Produto_Sugerido = {ID_Grupo_Produto_Sugerido, ID_Tipo_Produto_Sugerido, Espessura_Sugerido,
                                        Largura_Sugerido, Comprimento_Sugerido, Base_Sugerido, Aba_Sugerido,
                                        Abinha_Sugerido, Diametro_Sugerido, ID_Qualidade_Material_Sugerido,
                                        Decapado_Sugerido};
        vx::showModal(dialogo);
        Retomar_Foco();
        if (dialogo.Filtro_Solicitado) {
            confirmado = true;
            // The same two fields later receive the lot the user selects. After a search by lot
            // they are already filled, so they do not by themselves show that a lot was chosen.
            Serie_Lote = dialogo.Serie_Lote_Informado;
            ID_Lote = dialogo.ID_Lote_Informado;
            Filtrar_Todas_Empresas_Selecionado = dialogo.chkFiltrar_Todas_Empresas->isChecked();
            XML_Input_Atual = Montar_Pedido_Filtro_Saldos(dialogo, {Tipo_Processo_Chamado, Serie_Lote, ID_Lote});
        }
    }
    if (!confirmado)
        return;
    // QDomDocument copies share their nodes, so a plain assignment would let a change in one
    // document show in the other; the deep clone keeps the two apart.
    XML_Filtro_Temporario = XML_Input_Atual.cloneNode(true).toDocument();
    Pesquisar_com_Aguarde();
}

// The window takes the focus back from the dialog or the wait window it showed over itself.
void TfrmSaldos_em_Estoque::Retomar_Foco()
{
    vx::reactivateLater(*this);
}

// The search under the wait window.
void TfrmSaldos_em_Estoque::Pesquisar_com_Aguarde()
{
    Mostrar_Mensagem_Aguarde();
    // The guard closes the wait window also when the search throws. The search returns once the
    // first parts have been read, so the rest of the tree fills in after the wait window is gone.
    const auto fim = qScopeGuard([this] {
        Esconder_Mensagem_Aguarde();
        Retomar_Foco();
    });
    Montar_Arvore_de_Saldos(Texto_Comando_XML(XML_Input_Atual));
}

void TfrmSaldos_em_Estoque::Enviar_Pedido_Direto()
{
    // Rounds to six decimals, which drops the binary noise of a double, and then removes trailing
    // zeros, so 6.35 goes into the request as 6.35 and not as 6.350000.
    const auto medida = [](double valor) { return vx::Decimal::fromDouble(valor, 6).normalized(); };
    Produto_Saldos_Direto produto;
    produto.ID_Grupo_Produto = ID_Grupo_Produto_Sugerido;
    produto.ID_Tipo_Produto = ID_Tipo_Produto_Sugerido;
    produto.Espessura = medida(Espessura_Sugerido);
    produto.Largura = medida(Largura_Sugerido);
    produto.Comprimento = medida(Comprimento_Sugerido);
    produto.Base = medida(Base_Sugerido);
    produto.Aba = medida(Aba_Sugerido);
    produto.Abinha = medida(Abinha_Sugerido);
    produto.Diametro = medida(Diametro_Sugerido);
    produto.Decapado = Decapado_Sugerido;
    XML_Input_Atual = Montar_Pedido_Direto_Saldos(produto, Tipo_Processo_Chamado);
    Pesquisar_com_Aguarde();
}

void TfrmSaldos_em_Estoque::Atualizar_Arvore_de_Saldos()
{
    // Repeats the last request as it stands, with no dialog and no wait window. Without a request,
    // as after a cancelled filter, it does nothing. The nodes are made anew, so the selection and
    // the check marks are not kept.
    if (XML_Input_Atual.documentElement().isNull())
        return;
    Montar_Arvore_de_Saldos(Texto_Comando_XML(XML_Input_Atual));
}

// The tree being built from a reply as it arrives. A warehouse's and an owner's node come with
// their id and name and take their text when their balances have come; the owner level is
// left out when the warehouse holds only the company's own material: that is known at the
// warehouse's end, so the company's own first owner is left out until another owner comes,
// and then its nodes are made again below its own node.
struct TfrmSaldos_em_Estoque::Montagem {
    std::unique_ptr<vx::MethodStream> resposta;
    std::unique_ptr<Leitor_Arvore_Saldos> leitor;
    QString texto; // the whole reply, kept as the last reply once it has come
    // The company's own record among the owners, or 0 when there is none; with 0 the owner level
    // is shown in all warehouses.
    qint64 terceiroEmpresa = 0;

    // The open warehouse.
    QTreeWidgetItem *noAlmox = nullptr;
    QString chaveAlmox;
    // Absolute index of the warehouse's node. As the open warehouse is the last one in the tree,
    // all nodes after this index belong to it and can be cut off in one go.
    int indiceAlmox = 0;
    // valoresAlmox holds only the warehouse and stays unchanged; valores is the running copy that
    // takes on the owner and the product as they open.
    No_Saldo_Estoque valoresAlmox, valores;
    int terceiros = 0;
    bool semDono = false;             // its first owner is the company's own, and no other came yet
    Saldo_Terceiro primeiro;          // that owner, with the products shown without its level
    std::vector<std::pair<QTreeWidgetItem *, Saldo_Terceiro>> nosTerceiros; // texts wait for the warehouse's unit

    // The open owner.
    QTreeWidgetItem *paiProduto = nullptr;
    // Start of the product keys. It contains the owner even when the owner has no node, so a
    // product's key is the same with and without that level.
    QString chaveTerceiro;
};

// Defined here, below Montagem, because the unique_ptr that owns it can only delete a complete
// type.
TfrmSaldos_em_Estoque::~TfrmSaldos_em_Estoque() = default;

void TfrmSaldos_em_Estoque::Montar_Arvore_de_Saldos(const QString &Pedido)
{
    montagem_.reset(); // a tree still being built gives way to the new search
    const int empresa = frmMain->Empresa_Atual;
    // Finds the company's own owner record by comparing tax numbers within the current company;
    // arg fills both places of %1. No match gives an empty text, which Inteiro turns into 0.
    const qint64 terceiroEmpresa = Inteiro(Select_Generico_Valor_SCE(
        QStringLiteral("Select T.ID_Terceiro  From PG_Terceiro T, PG_Empresa E  Where E.ID_Empresa = %1    and T.ID_Empresa = %1"
                       "    and LTrim(RTrim(T.CNPJ_CPF)) = LTrim(RTrim(E.CNPJ_Empresa))")
            .arg(empresa)));
    std::unique_ptr<vx::MethodStream> resposta = Enviar_Comando_SCE_em_Partes(Pedido);
    QString primeira;
    // Collects parts until there is something other than blanks. If "\n" comes first, the next
    // part is fetched; once "<" has come, an empty string ends the loop. An empty part from take
    // ends it too, as the reply is then over.
    for (QString parte = resposta->take(); !parte.isEmpty(); parte = primeira.trimmed().isEmpty() ? resposta->take() : QString())
        primeira += parte;
    // A blank reply returns before anything is cleared, so on a refresh the tree and the last
    // reply stay as they were.
    if (primeira.trimmed().isEmpty())
        return;
    XML_Saldos_em_Estoque = QDomDocument();
    Limpar_Arvore();

    auto m = std::make_unique<Montagem>();
    m->resposta = std::move(resposta);
    m->terceiroEmpresa = terceiroEmpresa;
    // The callbacks hold this reference. It stays good after m is moved into montagem_, since the
    // move passes on the pointer and not the object, and the reader that owns the callbacks is
    // itself a member of that object.
    Montagem &a = *m;
    // The callbacks are given by position: warehouse opened, owner opened, product read, owner
    // closed, warehouse closed. Names and ids are known at the opening, totals only at the
    // closing.
    m->leitor = std::make_unique<Leitor_Arvore_Saldos>(Leitor_Arvore_Saldos::Eventos{
        [this, &a](const Saldo_Almoxarifado &almox) {
            a.chaveAlmox = Zeros(almox.ID_Almoxarifado, 3);
            a.valoresAlmox = No_Saldo_Estoque();
            a.valoresAlmox.ID_Almoxarifado = int(Inteiro(almox.ID_Almoxarifado));
            // Starts again from the warehouse alone, so that no owner or product of the warehouse
            // before it is carried into the new nodes.
            a.valores = a.valoresAlmox;
            a.noAlmox = Adicionar_No(nullptr, Texto_Almoxarifado(almox), a.chaveAlmox, kIconeAlmoxarifado, a.valores);
            a.indiceAlmox = absoluteIndex(a.noAlmox);
            a.terceiros = 0;
            a.semDono = false;
            a.nosTerceiros.clear();
        },
        [this, &a](const Saldo_Terceiro &t) {
            // Example: the company's own owner comes first with products P1 and P2, which hang
            // directly on the warehouse. When a second owner comes, both nodes are removed, the
            // first owner gets a node, and P1 and P2 are added again below it. A third owner finds
            // the count at 3 and changes nothing.
            if (++a.terceiros == 2 && a.semDono) {
                // Another owner: the company's own gets its level, its nodes made again below it.
                a.semDono = false;
                Remover_Nos_Desde(a.indiceAlmox + 1);
                // The running values still hold the last product of the first owner, so they go
                // back to the warehouse before its nodes are made again.
                a.valores = a.valoresAlmox;
                Abrir_Terceiro(a, a.primeiro);
                for (const Saldo_Produto &p : a.primeiro.Produtos)
                    Adicionar_Produto(a, p);
                a.nosTerceiros.front().second = a.primeiro;
                a.primeiro = Saldo_Terceiro();
            }
            // Has to be set before Abrir_Terceiro, which reads it to decide whether a node is
            // made. Only the first owner of a warehouse qualifies: the company's own material
            // coming second gets an ordinary owner node.
            a.semDono = a.terceiros == 1 && a.terceiroEmpresa > 0 && Inteiro(t.ID_Terceiro) == a.terceiroEmpresa;
            if (a.semDono)
                a.primeiro = t;
            Abrir_Terceiro(a, t);
        },
        [this, &a](Saldo_Produto &&p) {
            // The node is made first because the move below empties the product. Products are kept
            // only while the owner level is left out, since only then may their nodes have to be
            // made again.
            Adicionar_Produto(a, p);
            if (a.semDono)
                a.primeiro.Produtos.push_back(std::move(p));
        },
        [&a](const Saldo_Terceiro &t) {
            // While the owner has no node its totals go into the kept copy, so they are at hand if
            // a node is made for it later; otherwise they go to the owner opened last.
            Saldo_Terceiro &fechado = a.semDono ? a.primeiro : a.nosTerceiros.back().second;
            fechado.Saldo_Terceiro = t.Saldo_Terceiro;
            fechado.Qtde_Reservada_Terceiro = t.Qtde_Reservada_Terceiro;
        },
        [this, &a](const Saldo_Almoxarifado &almox) {
            // The totals and the unit are known by now, so the texts can be completed. Owner lines
            // are written in the warehouse's unit, which is why they waited until here.
            a.noAlmox->setText(0, Texto_Almoxarifado(almox));
            for (const auto &[no, t] : a.nosTerceiros)
                no->setText(0, Texto_Terceiro(t, almox.Unidade_Almoxarifado.trimmed()));
            a.nosTerceiros.clear();
            a.primeiro = Saldo_Terceiro();
        },
    });
    montagem_ = std::move(m);
    // montagem_ is already set at this point, as Ler_Parte_da_Resposta works on it. False means
    // the reply is finished or refused, and there is nothing to go on with.
    if (Ler_Parte_da_Resposta(primeira))
        Continuar_Montagem();
}

void TfrmSaldos_em_Estoque::Continuar_Montagem()
{
    // A timer set earlier can still fire after the tree was cleared or the reply ended, and then
    // finds no build to continue.
    if (!montagem_)
        return;
    try {
        // Reads one part and leaves the next to the event loop, so the window goes on painting and
        // answering while a long reply comes in. With this window as context, a pending call is
        // dropped if the window is destroyed.
        if (Ler_Parte_da_Resposta(montagem_->resposta->take()))
            QTimer::singleShot(0, this, [this] { Continuar_Montagem(); });
    } catch (...) {
        montagem_.reset(); // the reply failed: the tree stays as far as it came, and the failure is told
        throw;
    }
}

bool TfrmSaldos_em_Estoque::Ler_Parte_da_Resposta(const QString &Parte)
{
    // Refers into montagem_, so it must not be used after the reset or after Limpar_Arvore, which
    // also drops the build. That is why the whole text is loaded before the reset.
    Montagem &m = *montagem_;
    // Returns true only while more parts are expected. An empty part means the end of the reply:
    // the reader then decides whether what it read was complete.
    if (!Parte.isEmpty()) {
        m.texto += Parte;
        if (m.leitor->Ler(Parte))
            return true;
    } else if (m.leitor->Terminar()) {
        // The reply is whole.
        Carregar_XML(XML_Saldos_em_Estoque, m.texto);
        montagem_.reset();
        return false;
    }
    // Not an XML reply: no balances, as a reply read whole.
    Limpar_Arvore();
    return false;
}

QString TfrmSaldos_em_Estoque::Texto_Almoxarifado(const Saldo_Almoxarifado &a) const
{
    // Without a unit, as while the warehouse is still open, only the name is shown. With it the
    // line is 69 + 18 + 18 = 105 characters, or 107 with the print permission, which makes up for
    // the lots' check boxes.
    const QString unidade = a.Unidade_Almoxarifado.trimmed();
    return unidade.isEmpty() ? Direita(a.Nome_Almoxarifado, 90)
                             : Direita(a.Nome_Almoxarifado, Permitir_Impressao_da_Lista_de_Estoque ? 71 : 69)
                                   + Coluna(a.Saldo_Almoxarifado, unidade, 18) + Coluna(a.Qtde_Reservada_Almoxarifado, unidade, 18);
}

QString TfrmSaldos_em_Estoque::Texto_Terceiro(const Saldo_Terceiro &t, const QString &Unidade_Almoxarifado) const
{
    // One level deeper than the warehouse, so the line is three characters shorter to end at the
    // same place: 63 + 21 + 18 = 102, or 104 with the print permission.
    return Unidade_Almoxarifado.isEmpty()
               ? Direita(t.Razao_Social_Terceiro, 97)
               : Direita(t.Razao_Social_Terceiro, Permitir_Impressao_da_Lista_de_Estoque ? 65 : 63)
                     + Coluna(t.Saldo_Terceiro, Unidade_Almoxarifado, 21) + Coluna(t.Qtde_Reservada_Terceiro, Unidade_Almoxarifado, 18);
}

void TfrmSaldos_em_Estoque::Abrir_Terceiro(Montagem &m, const Saldo_Terceiro &t)
{
    // Fixed widths keep the parts of the key apart: warehouse 5 and owner 42 give "005" followed
    // by "0000042".
    m.chaveTerceiro = m.chaveAlmox + Zeros(t.ID_Terceiro, 7);
    m.valores.Nivel_No = No_Saldo_Estoque::Terceiro;
    m.valores.ID_Terceiro = Inteiro(t.ID_Terceiro);
    // The products hang on the warehouse unless an owner node is made below. Key and values are
    // set in both cases, so a lot knows its owner even when that level is not shown.
    m.paiProduto = m.noAlmox;
    if (m.semDono)
        return;
    m.paiProduto = Adicionar_No(m.noAlmox, Texto_Terceiro(t, QString()), m.chaveTerceiro, kIconeTerceiro, m.valores);
    m.nosTerceiros.emplace_back(m.paiProduto, t);
}

void TfrmSaldos_em_Estoque::Adicionar_Produto(Montagem &m, const Saldo_Produto &p)
{
    const bool com104 = Permitir_Impressao_da_Lista_de_Estoque;
    const bool improdutivos = Consulta_de_Materiais_Improdutivos;
    const bool semDono = m.semDono;
    // Without the owner level the products stand one step further left, so their text is three
    // characters wider and the quantities stay in the same columns; the lot texts below use 56 and
    // 53 for the same reason.
    const int larguraProduto = semDono ? 66 : 63;
    const QString chaveProduto = m.chaveTerceiro + Zeros(p.ID_Produto, 12);
    QString descricao = p.Descricao_Produto.trimmed();
    if (improdutivos)
        descricao = descricao.left(65);
    const QString textoProduto = Direita(descricao, larguraProduto)
                                 + Coluna(p.Saldo_Produto, p.Unidade_Produto, com104 && !improdutivos ? 20 : 18)
                                 + Coluna(p.Qtde_Reservada_Produto, p.Unidade_Produto, 18);
    No_Saldo_Estoque &valores = m.valores;
    valores.Nivel_No = No_Saldo_Estoque::Produto;
    valores.ID_Produto = Inteiro(p.ID_Produto);
    QTreeWidgetItem *noProduto = Adicionar_No(m.paiProduto, textoProduto, chaveProduto, kIconeProduto, valores);

    for (const Saldo_Lote_Arvore &l : p.Lotes) {
        // A lot starts as a copy of the product's values and so carries warehouse, owner and
        // product itself. The actions can work from one entry without climbing the tree.
        No_Saldo_Estoque lote = valores;
        lote.Nivel_No = No_Saldo_Estoque::Lote;
        lote.Serie_Lote = l.Serie_Lote.trimmed();
        lote.ID_Lote = Inteiro(l.ID_Lote);
        // Rounded once, here, so that the text shown, the key and the quantity handed to the
        // actions agree to the third decimal.
        lote.Saldo_Lote = l.Saldo_Lote.round(3);
        lote.Qtde_Reservada = l.Qtde_Reservada_Lote.round(3);
        lote.ID_Qualid_Material = int(Inteiro(l.ID_Qualid_Material));
        // Balance, reservation and quality are part of the key, so two entries of the same lot
        // that differ in quality still have different keys.
        const QString chaveLote = chaveProduto + lote.Serie_Lote + Zeros(l.ID_Lote, 6) + Esquerda(Quantidade(lote.Saldo_Lote), 10)
                                  + Esquerda(Quantidade(lote.Qtde_Reservada), 10) + Zeros(l.ID_Qualid_Material, 6);
        const QString descricaoLote = l.Descricao_Lote.trimmed();
        // The description is cut one character short of its column, so at least one blank always
        // follows it, and the supplier and days columns start at the same place on each lot line.
        const QString textoLote = (semDono ? Direita(descricaoLote.left(55), 56) : Direita(descricaoLote.left(52), 53))
                                  + QLatin1Char(' ') + l.Fornecedor + QLatin1Char(' ') + Zeros(l.Dias_no_Estoque, 4)
                                  + Coluna(lote.Saldo_Lote, p.Unidade_Produto, 16) + Coluna(lote.Qtde_Reservada, p.Unidade_Produto, 18);
        int icone = l.Material_de_Terceiro.trimmed() == QLatin1String("S") ? kIconeLoteTerceiro : kIconeLote;
        // A pending inspection takes precedence: a third party's lot under inspection shows the
        // inspection picture.
        if (l.Inspecao_Pendente > 0)
            icone = kIconeInspecao;
        QTreeWidgetItem *noLote = Adicionar_No(noProduto, textoLote, chaveLote, icone, lote);
        if (com104) {
            // Adicionar_No takes the check flag from each node; only lots get it back, and only
            // with the permission to print the list. Setting a state also creates the check data
            // that Montar_Lista_de_Lotes_Selecionados looks for.
            noLote->setFlags(noLote->flags() | Qt::ItemIsUserCheckable);
            noLote->setCheckState(0, Qt::Unchecked);
        }

        for (const Saldo_Comprimento &c : l.Comprimentos) {
            No_Saldo_Estoque comprimento = lote;
            comprimento.Nivel_No = No_Saldo_Estoque::Comprimento;
            comprimento.Texto_Comprimento = c.Lote_Comprimento.trimmed();
            // The length is kept twice: as a number for the lot handed back, and as the text
            // received, which is shown and ends the node's key.
            comprimento.Lote_Comprimento = Ler_Quantidade_Saldo(c.Lote_Comprimento);
            const QString textoComprimento =
                Direita(QStringLiteral("Comprimento: ") + comprimento.Texto_Comprimento + QStringLiteral(" milímetros"), 60)
                + Coluna(c.Saldo_Comprimento, c.Unidade_Comprimento, 18);
            Adicionar_No(noLote, textoComprimento, chaveLote + comprimento.Texto_Comprimento, kIconeComprimento, comprimento);
        }
    }
}

void TfrmSaldos_em_Estoque::Remover_Nos_Desde(int Indice)
{
    // Cuts the same tail from both sides: with Indice 5, nodes and entries 0 to 4 remain.
    // Shortening only one of them would give later nodes the values of others.
    removeNodesFrom(Indice);
    valores_.resize(std::size_t(Indice));
}

QTreeWidgetItem *TfrmSaldos_em_Estoque::Adicionar_No(QTreeWidgetItem *pai, const QString &texto, const QString &chave, int icone,
                                                     const No_Saldo_Estoque &valores)
{
    // One entry per node, in the same order. This matches the absolute index only while nodes are
    // added in tree order, each below or after the last one; inserting a node further up would
    // shift the entries against the nodes.
    valores_.push_back(valores);
    QTreeWidgetItem *no = addNode(pai, texto, chave, nomeIcone(icone));
    no->setData(0, kIconeRole, icone);
    // A QTreeWidgetItem can be checked by default, so the flag is taken away here and given back
    // to the lots alone.
    no->setFlags(no->flags() & ~Qt::ItemIsUserCheckable);
    return no;
}

void TfrmSaldos_em_Estoque::Limpar_Arvore()
{
    // The build goes first because it holds pointers to nodes that clearNodes is about to remove.
    montagem_.reset();
    clearNodes();
    valores_.clear();
}

int TfrmSaldos_em_Estoque::Icone_do_No(const QTreeWidgetItem *node)
{
    // Gives -1 when there is no node, which is not the number of an image.
    return node ? node->data(0, kIconeRole).toInt() : -1;
}

const No_Saldo_Estoque *TfrmSaldos_em_Estoque::Valores_do_No(const QTreeWidgetItem *node) const
{
    const int indice = absoluteIndex(node);
    // The pointer leads into valores_ and is good only until the next node is added or the tree is
    // cleared.
    return indice >= 0 && std::size_t(indice) < valores_.size() ? &valores_[std::size_t(indice)] : nullptr;
}

std::optional<No_Saldo_Estoque> TfrmSaldos_em_Estoque::No_Selecionado() const
{
    // Returns a copy, so an action can still use the values after it has rebuilt the tree or while
    // a reply is adding nodes.
    if (const No_Saldo_Estoque *valores = Valores_do_No(selectedNode()))
        return *valores;
    return std::nullopt;
}

bool TfrmSaldos_em_Estoque::Lote_Pertence_a_Outra_Unidade() const
{
    // Spares the query when the opener did not ask for all companies.
    if (!Filtrar_Todas_Empresas)
        return false;
    const std::optional<No_Saldo_Estoque> no = No_Selecionado();
    // Relies on the order of the levels: warehouse and owner nodes come before Produto and do not
    // count as another unit's.
    if (!no || no->Nivel_No < No_Saldo_Estoque::Produto || no->ID_Terceiro <= 0)
        return false;
    // The unit is that of the owner's record. An owner without a company, or not found, gives 0
    // and is so taken as belonging to another unit.
    const qint64 empresa = Inteiro(Select_Generico_Valor_SCE(
        QStringLiteral("Select IsNull(ID_Empresa, 0)  From PG_Terceiro Where ID_Terceiro = ") + QString::number(no->ID_Terceiro)));
    return empresa != frmMain->Empresa_Atual;
}

void TfrmSaldos_em_Estoque::Montar_Lista_de_Lotes_Selecionados()
{
    Vetor_Lotes_Selecionados.clear();
    Lista_de_Lotes_Selecionados.clear();
    for (int i = 0; i < nodeCount(); ++i) {
        const QTreeWidgetItem *no = nodeAt(i);
        const No_Saldo_Estoque *valores = Valores_do_No(no);
        // Reads the check marks as they are now, so it has to be called again before each use of
        // the list. Nodes that never had a check state are passed over. Two checked lots give a
        // text such as "A000123,B000045".
        if (valores && valores->Nivel_No == No_Saldo_Estoque::Lote && no->data(0, Qt::CheckStateRole).isValid()
            && no->checkState(0) == Qt::Checked)
            Vetor_Lotes_Selecionados << valores->Codigo_Lote();
    }
    Lista_de_Lotes_Selecionados = Vetor_Lotes_Selecionados.join(QLatin1Char(','));
}

void TfrmSaldos_em_Estoque::btnSelecionar_LoteClick()
{
    if (Lote_Pertence_a_Outra_Unidade()) {
        vx::information(QStringLiteral("Não é Possível Realizar Esta Operação. Lote Pertence à Outra Unidade!!!"));
        return;
    }
    const std::optional<No_Saldo_Estoque> no = No_Selecionado();
    if (!no) {
        vx::information(kLoteNaoSelecionado);
        return;
    }
    // Lots in warehouse 6 can be taken only for a lot inspection. The test comes before the one
    // for a lot, so the warehouse's own node gives this message too.
    if (!Inspecao_de_Lote && no->ID_Almoxarifado == 6) {
        vx::information(QStringLiteral("Lotes no Almoxarifado Expedição não podem ser selecionados!"));
        return;
    }
    if (!no->E_Lote()) {
        vx::information(kLoteNaoSelecionado);
        return;
    }
    ID_Empresa = frmMain->Empresa_Atual;
    ID_Almoxarifado = no->ID_Almoxarifado;
    ID_Terceiro = no->ID_Terceiro;
    ID_Produto = no->ID_Produto;
    Serie_Lote = no->Serie_Lote;
    ID_Lote = no->ID_Lote;
    Saldo_Lote = no->Saldo_Lote;
    Qtde_Reservada = no->Qtde_Reservada;
    ID_Qualid_Material = no->ID_Qualid_Material;
    // Only a length node returns a length; 0 stands for the lot as a whole.
    Lote_Comprimento = no->Nivel_No == No_Saldo_Estoque::Comprimento ? no->Lote_Comprimento : vx::Decimal();
    // accept leads to done, which copies the fields into the properties, so all of them have to be
    // set before this call.
    accept();
}

void TfrmSaldos_em_Estoque::nodeChosen(QTreeWidgetItem *)
{
    // Choosing a node in the tree opens its movements and does not return the lot; that is left to
    // the "Selecionar Lote" button.
    vx::guarded([this] { TreeSaldos_em_EstoqueDblClick(); });
}

// ---- The lot actions ----

namespace {

const QString kOutraUnidade =
    QStringLiteral("Para mais informações sobre o Lote, favor acessar à Unidade (Empresa) onde o mesmo está alocado fisicamente!!!");

Posicao_do_Lote Posicao(const No_Saldo_Estoque &no)
{
    // Filled by position, so the order has to follow the fields of Posicao_do_Lote.
    return {no.ID_Almoxarifado, no.ID_Terceiro, no.ID_Produto, no.Serie_Lote, no.ID_Lote, no.ID_Qualid_Material,
            no.Saldo_Lote,      no.Qtde_Reservada};
}

} // namespace

// The selected lot or length node after the other-unit check; none (and the message when
// one is given) otherwise.
std::optional<No_Saldo_Estoque> TfrmSaldos_em_Estoque::Lote_da_Acao(const QString &Mensagem_Sem_Lote) const
{
    if (Lote_Pertence_a_Outra_Unidade()) {
        vx::information(kOutraUnidade);
        return std::nullopt;
    }
    const std::optional<No_Saldo_Estoque> no = No_Selecionado();
    if (!no || !no->E_Lote()) {
        // An action that passes no message simply does nothing when no lot is selected.
        if (!Mensagem_Sem_Lote.isEmpty())
            vx::information(Mensagem_Sem_Lote);
        return std::nullopt;
    }
    return no;
}

void TfrmSaldos_em_Estoque::TreeSaldos_em_EstoqueDblClick()
{
    Abrir_Movimento_do_No();
}

void TfrmSaldos_em_Estoque::btnMovimentoClick()
{
    if (Lote_Pertence_a_Outra_Unidade()) {
        vx::information(kOutraUnidade);
        return;
    }
    Abrir_Movimento_do_No();
}

// The movements of the selected product, lot or length; the non-productive mode shows the
// product's and refreshes the tree afterwards.
void TfrmSaldos_em_Estoque::Abrir_Movimento_do_No()
{
    const std::optional<No_Saldo_Estoque> no = No_Selecionado();
    // Warehouse and owner nodes have no movements of their own; the comparison relies on the
    // levels being numbered from the warehouse down.
    if (!no || no->Nivel_No < No_Saldo_Estoque::Produto)
        return;
    const bool produtivo = !Consulta_de_Materiais_Improdutivos;
    // Stays empty for product and lot nodes and in the non-productive mode, which is how the call
    // tells "no particular length" from a length of 0.
    std::optional<vx::Decimal> comprimento;
    if (produtivo && no->Nivel_No == No_Saldo_Estoque::Comprimento)
        comprimento = no->Lote_Comprimento;
    Abrir_Movimento_do_Item(this, Posicao(*no), produtivo && no->E_Lote(), comprimento);
    if (!produtivo)
        Atualizar_Arvore_de_Saldos();
}

void TfrmSaldos_em_Estoque::btnRastreamentoClick()
{
    if (const std::optional<No_Saldo_Estoque> no = Lote_da_Acao())
        Abrir_Rastreamento_do_Lote(this, no->Serie_Lote, no->ID_Lote);
}

void TfrmSaldos_em_Estoque::btnRastreamento_QualidadeClick()
{
    if (const std::optional<No_Saldo_Estoque> no = Lote_da_Acao())
        Abrir_Rastreamento_da_Qualidade(this, no->ID_Qualid_Material, no->Serie_Lote, no->ID_Lote);
}

void TfrmSaldos_em_Estoque::btnPedidos_Com_ReservaClick()
{
    if (const std::optional<No_Saldo_Estoque> no = Lote_da_Acao(kLoteNaoSelecionado))
        if (Abrir_Pedidos_com_Reserva_do_Lote(this, Posicao(*no)))
            Atualizar_Arvore_de_Saldos();
}

void TfrmSaldos_em_Estoque::btnReserva_Lote_RepresentanteClick()
{
    if (const std::optional<No_Saldo_Estoque> no = Lote_da_Acao(kLoteNaoSelecionado))
        if (Abrir_Reservas_do_Lote_por_Representante(this, Posicao(*no)))
            Atualizar_Arvore_de_Saldos();
}

void TfrmSaldos_em_Estoque::btnCadastro_LotesClick()
{
    if (const std::optional<No_Saldo_Estoque> no = Lote_da_Acao(kLoteNaoSelecionado))
        Abrir_Cadastro_do_Lote(this, no->Serie_Lote, no->ID_Lote);
}

void TfrmSaldos_em_Estoque::btnCertificado_de_QualidadeClick()
{
    if (const std::optional<No_Saldo_Estoque> no = Lote_da_Acao())
        Abrir_Certificados_do_Lote(this, no->Serie_Lote, no->ID_Lote);
}

void TfrmSaldos_em_Estoque::ImprimirEtiqueta1Click()
{
    if (Lote_Pertence_a_Outra_Unidade()) {
        vx::information(QStringLiteral("Não é Possível Realizar à Operação. Lote Pertence à Outra Unidade!!!"));
        return;
    }
    // Holding behaviour 139 is what refuses the label here.
    if (frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Bloquear_Impressao_Etiquetas, false)) {
        vx::information(QStringLiteral("Usuário atual não tem permissão para impressão de Etiqueta"));
        return;
    }
    const std::optional<No_Saldo_Estoque> no = No_Selecionado();
    // For these warehouses the label takes the node's own warehouse and balance. Warehouse 2 goes
    // on to the query below, and the others are refused.
    static const QList<int> kAlmoxarifadosEtiqueta{1, 3, 4, 8, 9, 10};
    if (!no || (!no->E_Lote() && kAlmoxarifadosEtiqueta.contains(no->ID_Almoxarifado))) {
        vx::information(kLoteNaoSelecionado);
        return;
    }
    if (kAlmoxarifadosEtiqueta.contains(no->ID_Almoxarifado)) {
        Imprimir_Etiqueta_do_Lote(*no, no->ID_Almoxarifado, no->Saldo_Lote);
        return;
    }
    if (no->ID_Almoxarifado != 2) {
        vx::information(QStringLiteral("Lote em almoxarifado que impossibilita a impressão da etiqueta!"));
        return;
    }
    // In warehouse 2 a node that is not a lot ends here without a message.
    if (!no->E_Lote())
        return;
    // Material in process: the label of its largest balance outside process and dispatch,
    // printed as raw material.
    const vx::Decimal saldo = vx::strToDecimalDef(Select_Generico_Valor_SCE(
        QStringLiteral("Select IsNull(Max(Saldo_Atual_Lote), 0)  From CE_Lote_Saldo  Where ID_Empresa = %1 and Serie_Lote = %2"
                       " and ID_Lote = %3 and ID_Almoxarifado not in (2, 6)")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(no->Serie_Lote), vx::sqlNumber(no->ID_Lote))));
    // Max gives one row even when no balance fits, and IsNull makes it 0, so a lot that exists
    // only in warehouses 2 and 6 is refused here.
    if (saldo.sign() <= 0) {
        vx::information(QStringLiteral("Saldo do Lote não permite a Impressão de Etiqueta"));
        return;
    }
    Imprimir_Etiqueta_do_Lote(*no, 1, saldo);
}

void TfrmSaldos_em_Estoque::Imprimir_Etiqueta_do_Lote(const No_Saldo_Estoque &No, int ID_Almoxarifado_Etiqueta,
                                                      const vx::Decimal &Saldo)
{
    // The label service is opened by its registered name and gets its inputs as properties. The
    // callback captures by reference, so it must run before open returns.
    vx::WindowRegistry::instance().open(QStringLiteral("TImprimir_Etiquetas"), this, [&](QWidget &servico) {
        servico.setProperty("ID_Empresa_Gerar_Etiquetas", frmMain->Empresa_Atual);
        servico.setProperty("Serie_Lote", No.Serie_Lote);
        servico.setProperty("ID_Lote", No.ID_Lote);
        servico.setProperty("ID_Almoxarifado", ID_Almoxarifado_Etiqueta);
        servico.setProperty("ID_Terceiro", No.ID_Terceiro);
        servico.setProperty("Saldo_Lote", Saldo.toDouble());
    });
}

void registerWindows_UfrmSaldos_em_Estoque()
{
    // Registers the window under its name, so that other areas can open it without including this
    // class; Ler_Propriedades then picks up the inputs they leave as properties.
    vx::registerWindow<TfrmSaldos_em_Estoque>(TfrmSaldos_em_Estoque::nomeJanela());
}
