#pragma once
// "Solicitação de Cotação": the open quotations of the user, as "retornar_solicitacao_cotacao"
// returns them, each with its items and its suppliers. The tree is built anew each time the
// window becomes active, so after the requests of one quotation were sent it shows the
// server's current list. A double click on any node of a quotation (the quotation itself, one
// of its items or suppliers) sends that quotation's requests (Enviar_Solicitacao_Cotacao);
// with no node selected nothing happens. The window stays open. A list the server fails to give
// or refuses is reported once and the window closes.
//
// Opened by the main menu (create, show modally, free) through the window registry.

#include "platform/widgets/TreePicker.h"

#include <QString>

class TfrmCO_Solicitacao_Cotacao : public vx::TreePicker {
public:
    explicit TfrmCO_Solicitacao_Cotacao(QWidget *owner = nullptr);

    // The quotation number of the last double-clicked node.
    QString Cotacao_Selecionada;

    QTreeWidget *Tree_Cotacao = nullptr;
    // The hidden key list: one line per tree node, in the order the nodes were added, each the
    // quotation number the node belongs to.
    QStringList lboxNumerosCotacao() const { return keys(); }

protected:
    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;

private:
    void Desistir(const QString &texto, bool recusa);
};
