#pragma once
// The generic pick list: the rows of a raw generic-select reply shown by their
// "descricao"; a double click returns the item's "codigo" and "descricao". The caller's
// select names its columns Codigo and Descricao; Abrir_Procura_Generica refuses a reply whose
// items lack them (Colunas_Ausentes) rather than list blank lines that pick nothing.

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

    // The columns the list reads ("codigo", "descricao") that an item of the reply lacks, in
    // that order; empty when every item has both or the reply has no item.
    static QStringList Colunas_Ausentes(const QDomDocument &Resposta);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void TreeCond_PagtoDblClick();
};
