/*
 * Lists representatives from a server reply and returns the one double-clicked. Whenever the
 * window becomes active, FormActivate() sends the request, keeps the reply in XML_Representantes
 * and fills the list with names alone. The double click goes back to that kept reply to find the
 * code by name, so the list and the document must come from the same request. done() publishes the
 * choice as properties.
 */
#include "client/registers/UfrmProcura_Representante.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QEvent>
#include <QListWidget>

TfrmProcura_Representante::TfrmProcura_Representante(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_Representante"));
    setWindowTitle(QStringLiteral("Representantes Disponíveis"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(360, 420);
    vx::FormBuilder form(this);
    lbRepresentantes = form.add(QStringLiteral("lbRepresentantes"), new QListWidget, QStringLiteral("Representantes Disponíveis"));
    // An item view receives its mouse events on the viewport, so a filter on the list widget
    // itself would miss the double click.
    lbRepresentantes->viewport()->installEventFilter(this);
}

void TfrmProcura_Representante::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // ActivationChange is sent on both gaining and losing activation; only gaining it reloads.
    // Returning from a message box counts too, so the list is then rebuilt and its selection lost.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        vx::guarded([this] { FormActivate(); });
}

bool TfrmProcura_Representante::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lbRepresentantes->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        vx::guarded([this] { lbRepresentantesDblClick(); });
        // Stops the list from handling the double click as well; the first press has already
        // selected the row.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmProcura_Representante::FormActivate()
{
    // Both are emptied before the request, so a blank or unreadable reply leaves an empty list
    // rather than old names.
    lbRepresentantes->clear();
    XML_Representantes.clear();
    // The list of the user's representatives goes as it is: the server reads it as numbers.
    QString comando = QStringLiteral("<retornar_representante><id_empresa>%1</id_empresa>").arg(frmMain->Empresa_Atual);
    const QString vinculados = frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual;
    // The element is left out when there is nothing to send. Escaping keeps characters such as &
    // and < from breaking the command's XML.
    if (!vinculados.trimmed().isEmpty())
        comando += QStringLiteral("<id_dos_representantes_vinculados_a_entidade_atual>%1</id_dos_representantes_vinculados_a_entidade_atual>")
                       .arg(vinculados.toHtmlEscaped());
    comando += QStringLiteral("</retornar_representante>");
    const QString resposta = Enviar_Comando_Geral(comando);
    if (resposta.trimmed().isEmpty() || !Carregar_XML(XML_Representantes, resposta))
        return;
    for (QDomElement r = XML_Representantes.documentElement().firstChildElement(QStringLiteral("representante")); !r.isNull();
         r = r.nextSiblingElement(QStringLiteral("representante")))
        lbRepresentantes->addItem(r.firstChildElement(QStringLiteral("nome_razao_representante")).text());
}

void TfrmProcura_Representante::lbRepresentantesDblClick()
{
    const QListWidgetItem *item = lbRepresentantes->currentItem();
    // An item can be current without being selected, so both are checked.
    if (!item || !item->isSelected()) {
        vx::information(QStringLiteral("Favor selecionar um representante !"));
        return;
    }
    // Of equal names the last one in the reply wins.
    const QString escolhido = item->text().trimmed();
    for (QDomElement r = XML_Representantes.documentElement().firstChildElement(QStringLiteral("representante")); !r.isNull();
         r = r.nextSiblingElement(QStringLiteral("representante"))) {
        const QString nome = r.firstChildElement(QStringLiteral("nome_razao_representante")).text();
        // Trimming both sides lets names match despite surrounding blanks; the name is still
        // stored as the reply has it.
        if (nome.trimmed() != escolhido)
            continue;
        Representante_Selecionado = r.firstChildElement(QStringLiteral("id_representante")).text().trimmed().toInt();
        Descricao_Representante_Selecionado = nome;
    }
    accept();
}

// Without a choice this publishes 0 and an empty name, provided the members still hold their
// initial values.
void TfrmProcura_Representante::done(int result)
{
    setProperty("Representante_Selecionado", Representante_Selecionado);
    setProperty("Descricao_Representante_Selecionado", Descricao_Representante_Selecionado);
    QDialog::done(result);
}

void registerWindows_UfrmProcura_Representante()
{
    vx::registerWindow<TfrmProcura_Representante>(QStringLiteral("TfrmProcura_Representante"));
}
