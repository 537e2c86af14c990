/*
 * Two tree pickers load their entries from XML replies and hand back one numeric code. While a
 * picker adds nodes it appends each node's code to a parallel list, so a chosen node is turned
 * into its code by its position in the tree. Choosing a node with a code stores it in a field and
 * accepts the dialog; done then publishes that field as a dynamic property, which Codigo_Procurado
 * reads through the window registry. The node order and the list order therefore have to stay in
 * step.
 */
#include "client/finance/UfrmProcura_Layouts_Bancarios.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/widgets/WindowRegistry.h"

#include <QTreeWidget>

namespace {

// The id of the node's entry in a list kept in tree order; 0 when it has none.
int Entrada(const vx::TreePicker &picker, const QList<int> &lista, QTreeWidgetItem *node)
{
    // A null node gives -1, and the bounds test also covers a position the list does not reach, so
    // both end as 0.
    const int indice = node ? picker.absoluteIndex(node) : -1;
    return indice >= 0 && indice < lista.size() ? lista.at(indice) : 0;
}

// Sends a command that consists of its root element alone, with no parameters, and returns the raw
// reply text.
QString Resposta(const QString &comando)
{
    QDomDocument xml;
    Criar_Raiz_XML(xml, comando);
    return Enviar_Comando_SFI(Texto_Comando_XML(xml));
}

} // namespace

// Resultado has to be the exact property name that the picker sets in done, for instance
// "ID_Layout_Conteudo". A property that is not set reads as an invalid QVariant, whose toInt gives
// 0.
int Codigo_Procurado(QWidget *Dono, const QString &Janela, const char *Resultado)
{
    int codigo = 0;
    vx::WindowRegistry::instance().open(Janela, Dono, {}, [&](QWidget &w) { codigo = w.property(Resultado).toInt(); });
    return codigo;
}

TfrmProcuraFI_Instrucao_Bancaria::TfrmProcuraFI_Instrucao_Bancaria(QWidget *owner) : vx::TreePicker(owner, QStringLiteral("TreeInstrucoes"))
{
    setObjectName(QStringLiteral("frmProcuraFI_Instrucao_Bancaria"));
    setWindowTitle(QStringLiteral("Procura Instrução Bancária"));
    resize(420, 460);
    // Listed once per opening: a box closed over the search does not change the reply.
    setFillMode(FillMode::OnShow);
}

void TfrmProcuraFI_Instrucao_Bancaria::fill()
{
    Lista_de_Instrucoes.clear();
    const QString resposta = Resposta(QStringLiteral("retornar_instrucao_bancaria"));
    // A blank reply leaves the list empty and the document held by frmMain as it was.
    if (resposta.trimmed().isEmpty())
        return;
    frmMain->Resultado_XML = parseReply(resposta);
    const QDomElement raiz = frmMain->Resultado_XML.documentElement();
    for (QDomElement tipo = raiz.firstChildElement(QStringLiteral("tipo_instrucao")); !tipo.isNull();
         tipo = tipo.nextSiblingElement(QStringLiteral("tipo_instrucao"))) {
        QTreeWidgetItem *no = addNode(nullptr, childText(tipo, QStringLiteral("descr_tipo_instrucao")), 0, QStringLiteral("grupos"));
        // The kind takes a place in the list too, otherwise the codes after it would shift. A kind
        // with instructions 7 and 9 followed by a second kind gives 0, 7, 9, 0, so position 2
        // finds 9.
        Lista_de_Instrucoes << 0;
        for (QDomElement instrucao = tipo.firstChildElement(QStringLiteral("instrucao")); !instrucao.isNull();
             instrucao = instrucao.nextSiblingElement(QStringLiteral("instrucao"))) {
            const int id = childText(instrucao, QStringLiteral("id_instrucao_bancaria")).toInt();
            addNode(no, childText(instrucao, QStringLiteral("descr_instrucao_bancaria")), id, QStringLiteral("ficha"));
            Lista_de_Instrucoes << id;
        }
    }
    tree()->expandAll();
}

void TfrmProcuraFI_Instrucao_Bancaria::nodeChosen(QTreeWidgetItem *node)
{
    if (const int id = Entrada(*this, Lista_de_Instrucoes, node); id > 0) {
        ID_Instrucao_Bancaria_Selecionada = id;
        accept();
    }
}

void TfrmProcuraFI_Instrucao_Bancaria::done(int result)
{
    // Set before the base closes the dialog, so the value is there for whoever reads it
    // afterwards; a cancelled search publishes 0.
    setProperty("ID_Instrucao_Bancaria_Selecionada", ID_Instrucao_Bancaria_Selecionada);
    vx::TreePicker::done(result);
}

TfrmProcuraFI_Layout_Conteudo::TfrmProcuraFI_Layout_Conteudo(QWidget *owner) : vx::TreePicker(owner, QStringLiteral("TreeConteudos"))
{
    setObjectName(QStringLiteral("frmProcuraFI_Layout_Conteudo"));
    setWindowTitle(QStringLiteral("Conteúdo de Layouts"));
    resize(420, 460);
    setFillMode(FillMode::OnShow);
}

void TfrmProcuraFI_Layout_Conteudo::fill()
{
    Lista_de_Conteudos.clear();
    // This reply stays in a local document and does not touch the one in frmMain.
    const QDomDocument resposta = parseReply(Resposta(QStringLiteral("retornar_conteudo_do_layout")));
    const QDomElement raiz = resposta.documentElement();
    for (QDomElement conteudo = raiz.firstChildElement(QStringLiteral("conteudo")); !conteudo.isNull();
         conteudo = conteudo.nextSiblingElement(QStringLiteral("conteudo"))) {
        const int id = childText(conteudo, QStringLiteral("id_layout_conteudo")).toInt();
        addNode(nullptr, childText(conteudo, QStringLiteral("descr_layout_conteudo")), id, QStringLiteral("ficha"));
        // The tree is flat here, so position and list index match one to one without entries for
        // groups.
        Lista_de_Conteudos << id;
    }
}

void TfrmProcuraFI_Layout_Conteudo::nodeChosen(QTreeWidgetItem *node)
{
    if (const int id = Entrada(*this, Lista_de_Conteudos, node); id > 0) {
        ID_Layout_Conteudo = id;
        accept();
    }
}

void TfrmProcuraFI_Layout_Conteudo::done(int result)
{
    setProperty("ID_Layout_Conteudo", ID_Layout_Conteudo);
    vx::TreePicker::done(result);
}

void registerWindows_UfrmProcura_Layouts_Bancarios()
{
    vx::registerWindow<TfrmProcuraFI_Instrucao_Bancaria>(QStringLiteral("TfrmProcuraFI_Instrucao_Bancaria"));
    vx::registerWindow<TfrmProcuraFI_Layout_Conteudo>(QStringLiteral("TfrmProcuraFI_Layout_Conteudo"));
}
