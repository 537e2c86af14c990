#pragma once
// The generic pick list: the rows of a raw generic-select reply shown by their
// "descricao"; a double click returns the item's "codigo" and "descricao".

#include <QDialog>
#include <QDomDocument>

class QTreeWidget;

class TfrmProcura_Generica : public QDialog {
public:
    explicit TfrmProcura_Generica(QWidget *owner = nullptr);

    QString XML_Output_Recebido;   // input: the raw reply to show
    QString Codigo_Selecionado;    // outputs: empty until a choice is made
    QString Descricao_Selecionada;
    QDomDocument XML_Retorno;

    QTreeWidget *TreeCond_Pagto;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void TreeCond_PagtoDblClick();
};
