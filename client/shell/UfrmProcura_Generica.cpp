/*
 * Lists the items of a raw XML reply and maps the chosen row back to its element by position.
 * FormShow parses the reply into XML_Retorno and adds one row per item; TreeCond_PagtoDblClick
 * walks the same items again up to the selected row's index. Both walks must visit the same
 * elements in the same order, so the list must not be sorted or filtered, nor XML_Retorno replaced
 * while it is shown.
 */
#include "client/shell/UfrmProcura_Generica.h"

#include "client/shell/XML_Comandos.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeWidget>

TfrmProcura_Generica::TfrmProcura_Generica(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_Generica"));
    setWindowTitle(QStringLiteral("Procura Genérica"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(482, 294);
    vx::FormBuilder form(this);
    TreeCond_Pagto = form.add<QTreeWidget>(QStringLiteral("TreeCond_Pagto"), nullptr, QStringLiteral("Procura Genérica"));
    TreeCond_Pagto->setHeaderHidden(true);
    TreeCond_Pagto->setRootIsDecorated(false);
    TreeCond_Pagto->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The double click is handled on the viewport so that one on empty space, with
    // nothing selected, is answered too.
    TreeCond_Pagto->viewport()->installEventFilter(this);
}

void TfrmProcura_Generica::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

// Returning true consumes the double click, so the tree does not process it too, after accept may
// already have hidden the dialog.
bool TfrmProcura_Generica::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TreeCond_Pagto->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        TreeCond_PagtoDblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmProcura_Generica::FormShow()
{
    // Without this, a second show would add its rows below those of the first.
    TreeCond_Pagto->clear();
    Carregar_XML(XML_Retorno, XML_Output_Recebido);
    // Child elements with other names are skipped. An item without "descricao" still gets a blank
    // row, which keeps row numbers and items in step.
    for (QDomElement item = XML_Retorno.documentElement().firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("item")))
        new QTreeWidgetItem(TreeCond_Pagto, {item.firstChildElement(QStringLiteral("descricao")).text()});
}

// The inner loop stops at the first item lacking the column, so each column is named at most once.
// An empty element counts as present: only a missing one is reported.
QStringList TfrmProcura_Generica::Colunas_Ausentes(const QDomDocument &Resposta)
{
    QStringList ausentes;
    const QDomElement raiz = Resposta.documentElement();
    for (const QString &coluna : {QStringLiteral("codigo"), QStringLiteral("descricao")})
        for (QDomElement item = raiz.firstChildElement(QStringLiteral("item")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("item")))
            if (item.firstChildElement(coluna).isNull()) {
                ausentes << coluna;
                break;
            }
    return ausentes;
}

void TfrmProcura_Generica::TreeCond_PagtoDblClick()
{
    const QList<QTreeWidgetItem *> selecionados = TreeCond_Pagto->selectedItems();
    if (selecionados.isEmpty()) {
        vx::information(QStringLiteral("Favor selecionar um item!"));
        return;
    }
    // The rows do not hold the code, so the position leads to it: row 2 takes two steps from the
    // first item to the third.
    const int posicao = TreeCond_Pagto->indexOfTopLevelItem(selecionados.first());
    QDomElement item = XML_Retorno.documentElement().firstChildElement(QStringLiteral("item"));
    for (int i = 0; i < posicao && !item.isNull(); ++i)
        item = item.nextSiblingElement(QStringLiteral("item"));
    Codigo_Selecionado = item.firstChildElement(QStringLiteral("codigo")).text();
    Descricao_Selecionada = item.firstChildElement(QStringLiteral("descricao")).text();
    accept();
}
