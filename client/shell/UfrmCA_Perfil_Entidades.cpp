/*
 * Shows departments with their profile types in a tree and returns the profile the user
 * double-clicks. Each show asks the server for the list again and fills two controls side by side:
 * the visible tree and a hidden list of keys, linked by the row number stored in each node. A
 * double click follows that number to the key, splits it into the two ids, leaves them in the
 * window's fields and accepts the dialog.
 */
#include "client/shell/UfrmCA_Perfil_Entidades.h"

#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/FormBuilder.h"

#include <QHeaderView>
#include <QListWidget>
#include <QShowEvent>
#include <QTreeWidget>

namespace {

// The node's position in the key list.
constexpr int kLinhaChave = Qt::UserRole + 1;

} // namespace

TfrmCA_Perfil_Entidades::TfrmCA_Perfil_Entidades(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCA_Perfil_Entidades"));
    setWindowTitle(QStringLiteral("Perfil das Entidades"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(360, 420);
    vx::FormBuilder form(this);
    tvPerfil_Entidades = form.add(QStringLiteral("tvPerfil_Entidades"), new QTreeWidget, QStringLiteral("Perfil das Entidades"));
    tvPerfil_Entidades->setHeaderHidden(true);
    tvPerfil_Entidades->setColumnCount(1);
    // The double click is the choice here, so it must not also fold or unfold a department.
    tvPerfil_Entidades->setExpandsOnDoubleClick(false);
    lbDepartamentos_e_Tipos_Perfil = form.add(QStringLiteral("lbDepartamentos_e_Tipos_Perfil"), new QListWidget);
    lbDepartamentos_e_Tipos_Perfil->setVisible(false);
    connect(tvPerfil_Entidades, &QTreeWidget::itemDoubleClicked, this,
            [this] { vx::guarded([this] { tvPerfil_EntidadesDblClick(); }); });
    // A double click on the empty area below the nodes chooses nothing.
}

void TfrmCA_Perfil_Entidades::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore after minimizing;
    // these keep the loaded tree. A show made by the program reloads it.
    if (!event->spontaneous())
        vx::guarded([this] { FormActivate(); });
}

void TfrmCA_Perfil_Entidades::FormActivate()
{
    // Tree and key list are cleared together, since the row numbers in the nodes are only valid
    // for the keys loaded with them.
    tvPerfil_Entidades->clear();
    lbDepartamentos_e_Tipos_Perfil->clear();
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_xml_perfil_entidades"));
    const QString resposta = Enviar_Comando_Geral(Texto_Comando_XML(comando));
    if (resposta.trimmed().isEmpty())
        return;
    // The reply is read out of the shared document before anything else can reload it.
    QDomDocument &xml = frmMain->Resultado_XML;
    Carregar_XML(xml, resposta);
    const QDomElement raiz = xml.documentElement();
    for (QDomElement d = raiz.firstChildElement(QStringLiteral("departamento")); !d.isNull();
         d = d.nextSiblingElement(QStringLiteral("departamento"))) {
        // Every id is padded to six digits so that the key can be cut at fixed positions later.
        const QString chaveDepartamento =
            Completar_Zeros_Esquerda(d.firstChildElement(QStringLiteral("id_departamento")).text().trimmed(), 6);
        auto *departamento = new QTreeWidgetItem(
            tvPerfil_Entidades, QStringList(d.firstChildElement(QStringLiteral("descricao_departamento")).text().trimmed()));
        // The count before adding is the row the key is about to take, so it must be stored before
        // addItem.
        departamento->setData(0, kLinhaChave, lbDepartamentos_e_Tipos_Perfil->count());
        lbDepartamentos_e_Tipos_Perfil->addItem(chaveDepartamento);
        for (QDomElement p = d.firstChildElement(QStringLiteral("perfil")); !p.isNull();
             p = p.nextSiblingElement(QStringLiteral("perfil"))) {
            auto *perfil = new QTreeWidgetItem(
                departamento, QStringList(p.firstChildElement(QStringLiteral("descricao_tipo_perfil")).text().trimmed()));
            perfil->setData(0, kLinhaChave, lbDepartamentos_e_Tipos_Perfil->count());
            // A profile's key is the department's followed by its own: department 3 and profile 12
            // give "000003000012".
            lbDepartamentos_e_Tipos_Perfil->addItem(
                chaveDepartamento + Completar_Zeros_Esquerda(p.firstChildElement(QStringLiteral("id_tipo_perfil")).text().trimmed(), 6));
        }
    }
    tvPerfil_Entidades->expandAll();
}

void TfrmCA_Perfil_Entidades::tvPerfil_EntidadesDblClick()
{
    QTreeWidgetItem *no = tvPerfil_Entidades->currentItem();
    if (!no || !no->parent())
        return; // no node, or a department
    const QListWidgetItem *linha = lbDepartamentos_e_Tipos_Perfil->item(no->data(0, kLinhaChave).toInt());
    // A node whose number has no row in the key list chooses nothing and leaves the dialog open.
    if (!linha)
        return;
    const QString chave = linha->text();
    // The first six characters are the department and the next six the profile: "000003000012"
    // gives 3 and 12. Both are set before accept(), so the caller finds them when the dialog
    // closes.
    ID_Departamento = chave.left(6).toInt();
    ID_Tipo_Perfil = chave.mid(6, 6).toInt();
    Descricao_Departamento_Selecionado = no->text(0);
    accept();
}
