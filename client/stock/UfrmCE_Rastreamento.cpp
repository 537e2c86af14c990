/*
 * Asks the stock server for the family of one lot as XML and turns the answer into a tree whose
 * nodes lead to the other lot windows. fill sends the command, Montar_No_Rastreamento walks the
 * nested elements, and each handler gets its lot through Lote_Selecionado. What ties these
 * together is the depth-first position: lotes_, the tree nodes and Item_Selecionado_Arvore all use
 * it as their index. Nodes and entries must therefore be added in step, and lotes_ emptied before
 * each build.
 */
#include "client/stock/UfrmCE_Rastreamento.h"

#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/Acoes_Lote.h"
#include "client/stock/UfrmCE_Movimento.h"
#include "client/stock/UfrmCE_Rastreamento_Qualidade.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"

#include <QShowEvent>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmCE_Rastreamento::TfrmCE_Rastreamento(QWidget *owner) : vx::TreePicker(owner, QStringLiteral("TreeRastreamento"))
{
    setObjectName(QStringLiteral("frmCE_Rastreamento"));
    setWindowTitle(QStringLiteral("Rastreamento de Lotes"));
    resize(560, 420);
    setFillMode(FillMode::OnActivate);
    TreeRastreamento = tree();
    TreeRastreamento->setSelectionBehavior(QAbstractItemView::SelectRows);
    TreeRastreamento->setFont(QFont(QStringLiteral("Courier New"), 9));

    auto *topo = new QWidget(this);
    vx::FormBuilder form(topo);
    auto bar = form.toolBar(QStringLiteral("Too_padrao"));
    btnRastreamento_Qualidade = bar.button(QStringLiteral("btnRastreamento_Qualidade"), QStringLiteral("rastreamento_qualidade"),
                                           QStringLiteral("Rastreamento de Qualidade"), [this] { btnRastreamento_QualidadeClick(); });
    btnCertificado_Qualidade = bar.button(QStringLiteral("btnCertificado_Qualidade"), QStringLiteral("certificado_qualidade"),
                                          QStringLiteral("Certificado de Qualidade"), [this] { btnCertificado_QualidadeClick(); });
    btnCadastro_de_Lotes = bar.button(QStringLiteral("btnCadastro_de_Lotes"), QStringLiteral("cadastro_lotes"),
                                      QStringLiteral("Cadastro de Lotes"), [this] { btnCadastro_de_LotesClick(); });
    // Index 0 puts the toolbar above the tree. The cast relies on the base class having installed
    // a QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, topo);
}

void TfrmCE_Rastreamento::showEvent(QShowEvent *event)
{
    // The inputs of an opener in another area, before the first build.
    if (!propriedadesLidas_ && !event->spontaneous()) {
        // The flag lets the properties be read on the first show only, so a later show keeps the
        // current inputs. Spontaneous events, which come from the window system, are skipped. The
        // read must precede the base call, so that the first build already has the lot.
        propriedadesLidas_ = true;
        vx::takeProperty(this, "Serie_Lote", Serie_Lote);
        vx::takeProperty(this, "Lote", Lote);
    }
    vx::TreePicker::showEvent(event);
}

// ---- Building the genealogy ----

void TfrmCE_Rastreamento::fill()
{
    Contador_Arvore = 0;
    // Position 0 is the topmost lot, so that node ends up selected when no node matches the lot
    // asked for.
    Item_Selecionado_Arvore = 0;
    lotes_.clear();
    XML_Rastreamento = QDomDocument();

    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_rastreamento"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("serie_lote"), Serie_Lote.trimmed());
    Adicionar_Elemento_XML(comando, QStringLiteral("id_lote"), QString::number(Lote));
    const QString resposta = Enviar_Comando_SCE(Texto_Comando_XML(comando));
    // On a blank or unreadable answer the build stops with lotes_ empty, so the actions find no
    // lot and only ask for a selection.
    if (resposta.trimmed().isEmpty() || !Carregar_XML(XML_Rastreamento, resposta))
        return;
    const QDomElement topo = XML_Rastreamento.documentElement().firstChildElement(QStringLiteral("lote"));
    if (topo.isNull())
        return;
    Montar_No_Rastreamento(topo, nullptr);

    QTreeWidgetItem *escolhido = nodeAt(Item_Selecionado_Arvore);
    if (!escolhido)
        return;
    // The walk starts at the chosen node itself, so its direct children are shown as well as the
    // path down to it.
    for (QTreeWidgetItem *acima = escolhido; acima; acima = acima->parent())
        acima->setExpanded(true);
    TreeRastreamento->setCurrentItem(escolhido);
    escolhido->setSelected(true);
    TreeRastreamento->scrollToItem(escolhido);
}

// Adds one lot and then, recursively, the lots nested in it, which gives parent-first order. For a
// root with children X and Y, where X has a child Z, the positions are root 0, X 1, Z 2, Y 3.
void TfrmCE_Rastreamento::Montar_No_Rastreamento(const QDomElement &Elemento, QTreeWidgetItem *Pai)
{
    const QString descricao = Elemento.firstChildElement(QStringLiteral("descricao_lote")).text();
    const QString serie = childText(Elemento, QStringLiteral("serie_lote"));
    const qint64 numero = childText(Elemento, QStringLiteral("id_lote")).toLongLong();
    // The key keeps the node's position in the classic list; the values go with the node.
    addNode(Pai, descricao, serie + Preencher_Zeros_Esquerda(QString::number(numero), 6), QStringLiteral("lote"));
    // Pushed right after addNode and before any child, so that the entry gets the same position as
    // its node.
    lotes_.push_back({serie, numero});
    // Contador_Arvore is still this node's own position here, as it is raised only afterwards. If
    // the lot occurs more than once in the tree, the last occurrence wins.
    if (serie == Serie_Lote.trimmed() && numero == Lote)
        Item_Selecionado_Arvore = Contador_Arvore;
    ++Contador_Arvore;
    // The node is fetched before the loop because the recursive calls raise Contador_Arvore;
    // afterwards the same expression would give the last descendant.
    QTreeWidgetItem *no = nodeAt(Contador_Arvore - 1);
    for (QDomElement filho = Elemento.firstChildElement(QStringLiteral("lote")); !filho.isNull();
         filho = filho.nextSiblingElement(QStringLiteral("lote")))
        Montar_No_Rastreamento(filho, no);
}

// ---- The node actions ----

bool TfrmCE_Rastreamento::Lote_Selecionado(Lote_No &Lote_Escolhido) const
{
    const int posicao = absoluteIndex(selectedNode());
    // The upper bound also covers an empty lotes_. On false, Lote_Escolhido is left unchanged, so
    // callers must return without using it.
    if (posicao < 0 || posicao >= int(lotes_.size())) {
        vx::information(QStringLiteral("Selecione um lote!"));
        return false;
    }
    Lote_Escolhido = lotes_[std::size_t(posicao)];
    return true;
}

void TfrmCE_Rastreamento::nodeChosen(QTreeWidgetItem *)
{
    vx::guarded([this] { TreeRastreamentoDblClick(); });
}

void TfrmCE_Rastreamento::TreeRastreamentoDblClick()
{
    Lote_No lote;
    if (!Lote_Selecionado(lote))
        return;
    // The window lives on the stack and is destroyed when the handler ends, so its inputs have to
    // be set before the modal call, which blocks until it closes.
    TfrmCE_Movimento movimento(this);
    movimento.ID_Empresa = frmMain->Empresa_Atual;
    movimento.Serie_Lote = lote.Serie_Lote;
    movimento.ID_Lote = lote.ID_Lote;
    movimento.Rastreamento_Solicitado = true;
    vx::showModal(movimento);
}

void TfrmCE_Rastreamento::btnRastreamento_QualidadeClick()
{
    Lote_No lote;
    if (!Lote_Selecionado(lote))
        return;
    TfrmCE_Rastreamento_Qualidade qualidade(this);
    qualidade.Serie_Lote = lote.Serie_Lote;
    qualidade.ID_Lote = lote.ID_Lote;
    vx::showModal(qualidade);
}

void TfrmCE_Rastreamento::btnCertificado_QualidadeClick()
{
    Lote_No lote;
    if (!Lote_Selecionado(lote))
        return;
    Abrir_Certificados_do_Lote(this, lote.Serie_Lote, lote.ID_Lote);
}

void TfrmCE_Rastreamento::btnCadastro_de_LotesClick()
{
    Lote_No lote;
    if (!Lote_Selecionado(lote))
        return;
    Abrir_Cadastro_do_Lote(this, lote.Serie_Lote, lote.ID_Lote);
}

// Registers the window under its class name, so that it can be opened without including its
// header; such openers pass the lot through the properties taken in showEvent.
void registerWindows_UfrmCE_Rastreamento()
{
    vx::registerWindow<TfrmCE_Rastreamento>(QStringLiteral("TfrmCE_Rastreamento"));
}
