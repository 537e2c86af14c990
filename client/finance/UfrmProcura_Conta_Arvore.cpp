#include "client/finance/UfrmProcura_Conta_Arvore.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QShowEvent>
#include <QTreeWidget>

TfrmProcura_Conta_Arvore::TfrmProcura_Conta_Arvore(QWidget *owner) : vx::TreePicker(owner, QStringLiteral("TreeContas"))
{
    setObjectName(QStringLiteral("frmProcura_Conta_Arvore"));
    setWindowTitle(QStringLiteral("Procura Contas de Créditos"));
    resize(420, 460);
    setFillMode(FillMode::OnActivate);
}

void TfrmProcura_Conta_Arvore::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        vx::takeProperty(this, "ID_Conta_Atual", ID_Conta_Atual);
        vx::takeProperty(this, "Sentenca_SQL", Sentenca_SQL);
    }
    vx::TreePicker::showEvent(event);
}

void TfrmProcura_Conta_Arvore::fill()
{
    Indice_de_Contas.clear();
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornarfi_conta"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_conta"), QString::number(ID_Conta_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("sentenca_sql"), Sentenca_SQL.trimmed());
    const QDomDocument resposta = parseReply(Enviar_Comando_SFI(Texto_Comando_XML(comando)));
    for (QDomElement grupo = resposta.documentElement().firstChildElement(QStringLiteral("grupo")); !grupo.isNull();
         grupo = grupo.nextSiblingElement(QStringLiteral("grupo"))) {
        QTreeWidgetItem *no = addNode(nullptr, childText(grupo, QStringLiteral("descr_conta_grupo")), QStringLiteral("0"), QStringLiteral("grupos"));
        Indice_de_Contas << QStringLiteral("0");
        for (QDomElement conta = grupo.firstChildElement(QStringLiteral("conta")); !conta.isNull();
             conta = conta.nextSiblingElement(QStringLiteral("conta"))) {
            const QString id = childText(conta, QStringLiteral("id_conta"));
            addNode(no, childText(conta, QStringLiteral("descr_conta")), id, QStringLiteral("ficha"));
            Indice_de_Contas << id;
        }
    }
    tree()->expandAll();
}

void TfrmProcura_Conta_Arvore::nodeChosen(QTreeWidgetItem *node)
{
    ID_Conta = 0;
    const int indice = node ? absoluteIndex(node) : -1;
    if (indice < 0 || indice >= Indice_de_Contas.size())
        return;
    const int conta = Indice_de_Contas.at(indice).toInt();
    if (conta > 0) {
        ID_Conta = conta;
        accept();
    }
}

void TfrmProcura_Conta_Arvore::done(int result)
{
    setProperty("ID_Conta", ID_Conta);
    vx::TreePicker::done(result);
}

void registerWindows_UfrmProcura_Conta_Arvore()
{
    vx::registerWindow<TfrmProcura_Conta_Arvore>(QStringLiteral("TfrmProcura_Conta_Arvore"));
}
