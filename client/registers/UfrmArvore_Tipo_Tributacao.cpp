/*
 * Loads a two-level tree from a server reply and turns the chosen node into a type and a code.
 * fill builds each node's key from padded ids, and nodeChosen relies on the key's length to tell
 * the levels apart. The descendant supplies the element names, takes its own part of the key and
 * adds its output when done publishes.
 */
#include "client/registers/UfrmArvore_Tipo_Tributacao.h"

#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/widgets/Dialogs.h"

#include <QTreeWidget>

TfrmArvore_Tipo_Tributacao::TfrmArvore_Tipo_Tributacao(QWidget *owner, Arvore arvore)
    : vx::TreePicker(owner, arvore.Arvore), arvore_(std::move(arvore))
{
    setFillMode(FillMode::OnShow);
    resize(420, 460);
}

void TfrmArvore_Tipo_Tributacao::fill()
{
    // The command is an empty element: a Comando of "x" is sent as "<x></x>".
    const QString resposta = Enviar_Comando_Geral(QStringLiteral("<%1></%1>").arg(arvore_.Comando));
    if (resposta.trimmed().isEmpty())
        return;
    // Read out of the shared document before anything else can reload it.
    QDomDocument &xml = frmMain->Resultado_XML;
    Carregar_XML(xml, resposta);
    Carregar_XML(XML_Retorno, resposta);
    const auto chave = [](const QDomElement &e, const QString &filho) {
        // Padding keeps the key positions fixed: type "1" and code "5" become "01" and "0105". The
        // cuts made on a pick count on ids of at most two characters.
        return Preencher_Zeros_Esquerda(e.firstChildElement(filho).text(), 2);
    };
    addNodes(xml.documentElement(),
             {{QStringLiteral("tipo_tributacao"), QStringLiteral("descricao_tipo_tributacao"), {}, true, false, {},
               [&](const QDomElement &e, const QString &) { return chave(e, QStringLiteral("id_tipo_tributacao")); }},
              {arvore_.Elemento, arvore_.Descricao, {}, true, false, {},
               [&](const QDomElement &e, const QString &tipo) { return tipo + chave(e, arvore_.Chave); }}});
    tree()->expandAll();
}

void TfrmArvore_Tipo_Tributacao::nodeChosen(QTreeWidgetItem *node)
{
    if (!node)
        return;
    const QString chave = keyOf(node).toString();
    if (chave.size() < 2)
        return;
    // Two characters are a type alone, such as "01"; a code node has four.
    if (chave.size() < 4) {
        vx::information(QStringLiteral("Não é permitida a seleção de um Grupo de Tipo de Tributação!"));
        return;
    }
    // Set before accept, because accept closes through done, which publishes the outputs.
    ID_Tipo_Tributacao = chave.left(2).toInt();
    Escolher_Codigo(chave);
    accept();
}

void TfrmArvore_Tipo_Tributacao::Publicar_Saidas()
{
    setProperty("ID_Tipo_Tributacao", ID_Tipo_Tributacao);
}

void TfrmArvore_Tipo_Tributacao::done(int result)
{
    Publicar_Saidas();
    vx::TreePicker::done(result);
}
