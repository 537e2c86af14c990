/*
 * Lets the user pick one process of a production order from a tree the server supplies as XML.
 * Procurar_Processo_OP() opens the picker by name, passes the listing mode as a property and reads
 * the chosen pair back when it closes. In between, fill() asks the server for the orders and
 * builds the nodes, nodeChosen() accepts a process node, and done() publishes the two numbers as
 * properties.
 */
#include "client/production/UfrmProcura_PR_Processos_OP.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QTreeWidget>

TfrmProcura_PR_Processos_OP::TfrmProcura_PR_Processos_OP(QWidget *owner)
    : vx::TreePicker(owner, QStringLiteral("TreeRecebimento_OP"))
{
    setObjectName(QStringLiteral("frmProcura_PR_Processos_OP"));
    setWindowTitle(QStringLiteral("Procura de Processos à Receber"));
    // Filling waits for the window to show, so that the property read by fill() can be set after
    // construction.
    setFillMode(FillMode::OnShow);
    TreeRecebimento_OP = tree();
    resize(620, 460);
}

void TfrmProcura_PR_Processos_OP::fill()
{
    // Must come before the command is built, since the mode given by the opener is sent in it.
    vx::takeProperty(this, "Listar_Processos_sem_Data_de_Finalizacao", Listar_Processos_sem_Data_de_Finalizacao);
    const Mensagem_Aguarde aguarde;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_arvore_op_processos"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    // The mode travels as "-1" for true and "0" for false.
    Adicionar_Elemento_XML(comando, QStringLiteral("listar_processos_sem_data_de_finalizacao"),
                           Listar_Processos_sem_Data_de_Finalizacao ? QStringLiteral("-1") : QStringLiteral("0"));
    const QDomDocument resposta = parseReply(Enviar_Comando_SPR(Texto_Comando_XML(comando)));
    const QDomElement raiz = resposta.documentElement();
    for (QDomElement op = raiz.firstChildElement(QStringLiteral("ordem_producao")); !op.isNull();
         op = op.nextSiblingElement(QStringLiteral("ordem_producao"))) {
        const int ordem = childText(op, QStringLiteral("id_ordem_producao")).toInt();
        // Each node keeps its order and process (0 on an order node).
        QTreeWidgetItem *no = addNode(nullptr, QStringLiteral("OP Nº: %1").arg(ordem, 6, 10, QLatin1Char('0')),
                                      QVariantList{ordem, 0}, QStringLiteral("ordem_producao"));
        for (QDomElement p = op.firstChildElement(QStringLiteral("processo")); !p.isNull();
             p = p.nextSiblingElement(QStringLiteral("processo"))) {
            const int processo = childText(p, QStringLiteral("id_ordem_producao_proc")).toInt();
            // Process 3 of order 42 shows as "03" and keeps the key {42, 3}. The three
            // descriptions go into a single arg() call, so a percent sign in one of them is not
            // taken for a placeholder.
            addNode(no,
                    QStringLiteral("Proc.: %1 - %2 - %3 - %4")
                        .arg(processo, 2, 10, QLatin1Char('0'))
                        .arg(childText(p, QStringLiteral("descricao_resumida_processo")),
                             childText(p, QStringLiteral("descricao_resu_recurso")),
                             childText(p, QStringLiteral("numero_de_lote_pai"))),
                    QVariantList{ordem, processo}, QStringLiteral("processo_op"));
        }
    }
    TreeRecebimento_OP->expandAll();
}

void TfrmProcura_PR_Processos_OP::nodeChosen(QTreeWidgetItem *node)
{
    const QVariantList chave = node ? keyOf(node).toList() : QVariantList();
    // An order node has 0 as its process and no node gives an empty list; both end in the message,
    // with the window still open.
    if (chave.size() < 2 || chave.at(1).toInt() <= 0) {
        vx::information(QStringLiteral("Selecionar um Processo!"));
        return;
    }
    // The numbers are stored before accept(), because done() copies them to the properties.
    ID_Ordem_Producao = chave.at(0).toInt();
    ID_Ordem_Producao_Processo = chave.at(1).toInt();
    accept();
}

// Runs on cancelling too, when both numbers are still at their initial 0.
void TfrmProcura_PR_Processos_OP::done(int result)
{
    setProperty("ID_Ordem_Producao", ID_Ordem_Producao);
    setProperty("ID_Ordem_Producao_Processo", ID_Ordem_Producao_Processo);
    vx::TreePicker::done(result);
}

// The result starts at 0 and 0 and is filled by the second callback, so it stays that way if that
// callback does not run.
TProcesso_OP_Escolhido Procurar_Processo_OP(QWidget *Dono, bool Listar_Processos_sem_Data_de_Finalizacao)
{
    TProcesso_OP_Escolhido escolhido;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_PR_Processos_OP"), Dono,
        [&](QWidget &w) { w.setProperty("Listar_Processos_sem_Data_de_Finalizacao", Listar_Processos_sem_Data_de_Finalizacao); },
        [&](QWidget &w) {
            escolhido.ID_Ordem_Producao = w.property("ID_Ordem_Producao").toInt();
            escolhido.ID_Ordem_Producao_Processo = w.property("ID_Ordem_Producao_Processo").toInt();
        });
    // Half a choice counts as none: unless both numbers are positive, both go back to 0.
    if (!escolhido.Escolhido())
        escolhido = {};
    return escolhido;
}

void registerWindows_UfrmProcura_PR_Processos_OP()
{
    vx::registerWindow<TfrmProcura_PR_Processos_OP>(QStringLiteral("TfrmProcura_PR_Processos_OP"));
}
