/*
 * Lets the user pick one certificate of a stock lot from a tree and hands its data back to the
 * opener. The opener passes the lot in through dynamic properties, which showEvent reads before
 * the base fills the tree. fill() asks the server for the certificates and keeps five lists
 * parallel to the nodes; nodeChosen uses the node's position to read them. done() then publishes
 * the chosen values as properties, whichever way the window closes.
 */
#include "client/quality/UfrmCQ_Procura_Arvore_Certificados.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/EditMask.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QShowEvent>
#include <QTreeWidget>

TfrmCQ_Procura_Arvore_Certificados::TfrmCQ_Procura_Arvore_Certificados(QWidget *owner)
    : vx::TreePicker(owner, QStringLiteral("TreeCertificados"))
{
    setObjectName(QStringLiteral("frmCQ_Procura_Arvore_Certificados"));
    setWindowTitle(QStringLiteral("Procura Certificados"));
    TreeCertificados = tree();
    // Filled once: the tree and the lists stay in step when a message box reactivates it.
    setFillMode(FillMode::OnShow);
    Timer.setInterval(100);
    Timer.setSingleShot(true);
    // An empty tree is reported from the timer and not from fill(), so the message and reject() do
    // not run in the middle of showing the window.
    Timer.onTimeout([this] {
        Timer.stop();
        if (nodeCount() == 0) {
            vx::information(QStringLiteral("Não há Certificados para Selecionar!"));
            reject();
        }
    });
    resize(900, 400);
}

void TfrmCQ_Procura_Arvore_Certificados::showEvent(QShowEvent *event)
{
    // Both values must be taken before the base call, because the fill it starts sends them to the
    // server.
    vx::takeProperty(this, "ID_Lote", ID_Lote);
    vx::takeProperty(this, "Serie_Lote", Serie_Lote);
    vx::TreePicker::showEvent(event);
}

void TfrmCQ_Procura_Arvore_Certificados::fill()
{
    // Emptied together with each fill: an entry left over would shift the positions and pair a
    // node with another certificate's data.
    for (QStringList *lista : {&Lista_Certificados, &Lista_CNPJ_CPF, &Lista_Numero_NF, &Lista_Razao_Social, &Lista_Serie_NF})
        lista->clear();
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_arvore_certificados"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_lote"), QString::number(ID_Lote));
    Adicionar_Elemento_XML(comando, QStringLiteral("serie_lote"), Serie_Lote);
    XML_Retorno = parseReply(Enviar_Comando_SCQ(Texto_Comando_XML(comando)));
    const QDomElement raiz = XML_Retorno.documentElement();
    for (QDomElement c = raiz.firstChildElement(QStringLiteral("certificados")); !c.isNull();
         c = c.nextSiblingElement(QStringLiteral("certificados"))) {
        // A missing element gives an empty text, so each certificate still adds one entry to each
        // list and the positions hold.
        const auto campo = [&](const char *nome) { return c.firstChildElement(QString::fromLatin1(nome)).text(); };
        // Only "F" takes the CPF mask; another value, or none, is shown as CNPJ. The digits
        // 12345678901 become 123.456.789-01, and 12345678000195 become 12.345.678/0001-95.
        const bool pessoaFisica = campo("tipo_de_pessoa").trimmed() == QLatin1String("F");
        const QString documento = vx::EditMask(pessoaFisica ? QStringLiteral("000.000.000-00;0;_") : QStringLiteral("00.000.000/0000-00;0;_"))
                                      .displayText(campo("cnpj_cpf").trimmed());
        // The seven texts go in with a single arg() call, so a "%" followed by a digit inside a
        // company name is not taken for a placeholder.
        const QString texto = QStringLiteral("Certificado: %1 - Dimensões: %2 - Pedido/Item: %3/%4 - NF.Serie: %5 - NF.Numero: %6 - %7 - ")
                                  .arg(campo("id_certificado"), campo("dimensoes_certif"), campo("id_pedido_venda"),
                                       campo("id_pedido_venda_item"), campo("serie_nf_saida"), campo("numero_nf_saida"),
                                       campo("razao_social"))
                              + (pessoaFisica ? QStringLiteral("CPF: ") : QStringLiteral("CNPJ: ")) + documento + QLatin1Char(' ');
        // The nodes are added at the root, in the same order as the list entries below; nodeChosen
        // depends on that.
        addNode(nullptr, texto, campo("id_certificado"), QStringLiteral("certificado"));
        Lista_Certificados << campo("id_certificado");
        Lista_CNPJ_CPF << documento;
        Lista_Numero_NF << campo("numero_nf_saida");
        Lista_Razao_Social << campo("razao_social");
        Lista_Serie_NF << campo("serie_nf_saida");
    }
    Timer.start();
}

void TfrmCQ_Procura_Arvore_Certificados::nodeChosen(QTreeWidgetItem *node)
{
    if (!node || node->childCount() > 0) {
        vx::information(QStringLiteral("Favor selecionar um Item de Nota Fiscal !"));
        return;
    }
    // value() gives an empty text for a position outside the list, and an empty or non-numeric
    // certificate then becomes 0.
    const int i = absoluteIndex(node);
    ID_Certificado_Retorno = Lista_Certificados.value(i).trimmed().toLongLong();
    CNPJ_CPF_Retorno = Lista_CNPJ_CPF.value(i);
    Numero_NF_Retorno = Lista_Numero_NF.value(i);
    Razao_Social_Retorno = Lista_Razao_Social.value(i);
    Serie_NF_Retorno = Lista_Serie_NF.value(i);
    // The return values must be set by now, because accept() leads to done(), which publishes
    // them.
    accept();
}

void TfrmCQ_Procura_Arvore_Certificados::done(int result)
{
    // Closing within the timer's interval would otherwise let the empty-tree message appear after
    // the window is gone.
    Timer.stop();
    // Set before the base closes the dialog, so the opener finds them once the modal call returns.
    // This also runs on a cancel, so the result code, not these properties, tells whether a choice
    // was made.
    setProperty("ID_Certificado_Retorno", ID_Certificado_Retorno);
    setProperty("Numero_NF_Retorno", Numero_NF_Retorno);
    setProperty("Serie_NF_Retorno", Serie_NF_Retorno);
    setProperty("Razao_Social_Retorno", Razao_Social_Retorno);
    setProperty("CNPJ_CPF_Retorno", CNPJ_CPF_Retorno);
    XML_Retorno.clear();
    vx::TreePicker::done(result);
}

void registerWindows_UfrmCQ_Procura_Arvore_Certificados()
{
    vx::registerWindow<TfrmCQ_Procura_Arvore_Certificados>(QStringLiteral("TfrmCQ_Procura_Arvore_Certificados"));
}
