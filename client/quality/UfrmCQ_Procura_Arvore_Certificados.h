#pragma once
// The certificates of one lot that went to customers with an invoice, as a tree; the issue
// window takes the chosen one with its invoice and customer.

#include "platform/system/Timer.h"
#include "platform/widgets/TreePicker.h"

#include <QStringList>

class TfrmCQ_Procura_Arvore_Certificados : public vx::TreePicker {
public:
    explicit TfrmCQ_Procura_Arvore_Certificados(QWidget *owner = nullptr);

    // ---- Public fields ----
    qint64 ID_Lote = 0;      // in
    QString Serie_Lote;      // in
    qint64 ID_Certificado_Retorno = 0;
    QString Numero_NF_Retorno;
    QString Serie_NF_Retorno;
    QString Razao_Social_Retorno;
    QString CNPJ_CPF_Retorno;
    QDomDocument XML_Retorno;

    QTreeWidget *TreeCertificados = nullptr;
    // Fires once, 100 ms after the tree is filled: closes the window when there is nothing to choose.
    vx::Timer Timer;

    // The lists kept in step with the tree's nodes, one entry per node in node order.
    QStringList Lista_Certificados, Lista_CNPJ_CPF, Lista_Numero_NF, Lista_Razao_Social, Lista_Serie_NF;

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;
};
