#pragma once
// "Procura de Lotes para O.P.": the child lots that earlier processes of an order plan for the
// next process (the reply of "retornar_lotes_proximo_processo_op", in XML_de_Input), one node
// per lot in a fixed-pitch layout under the headings "Próximo Processo", "Lote Gerado" and
// "Qtde. Prevista". A double click on a node gives the outputs and closes; a lot of 0 means
// that nothing was picked. Each node carries its lot's values, which the outputs are read
// from (whatever their size); lbLotes keeps the fixed-position record of each lot for readers
// of that layout. Through the registry XML_de_Input is a property and the outputs are left as
// properties of their names.

#include "platform/widgets/TreePicker.h"

#include <QDomDocument>

class QLabel;
class QListWidget;

class TfrmProcura_Lote_Proximo_Processo_OP : public vx::TreePicker {
public:
    explicit TfrmProcura_Lote_Proximo_Processo_OP(QWidget *owner = nullptr);

    // ---- Input ----
    QString XML_de_Input;
    QDomDocument XML_Lotes_OP;
    // ---- Outputs ----
    int ID_Proximo_Processo_Selecionado = 0;
    QString Serie_Lote_Selecionado;
    qint64 ID_Lote_Selecionado = 0;
    int ID_Almoxarifado_Selecionado = 0;
    qint64 ID_Terceiro_Selecionado = 0;
    QString Codigo_Unidade_Selecionada;
    double Quantidade_Prevista_Selecionada = 0;

    QTreeWidget *TreeLotes = nullptr;
    QListWidget *lbLotes = nullptr;
    QLabel *lblCabecalho = nullptr;

    void Limpar_Selecao_Lote();
    void Carregar_Lotes_Proximo_Processo();
    // The text of a lot's node and its fixed-position record.
    static QString Texto_do_Lote(const QString &Descr_Proximo_Processo, const QString &Descricao_Lote, const QString &Quantidade,
                                 const QString &Unidade);
    static QString Registro_do_Lote(const QDomElement &Lote);

    void done(int result) override;

protected:
    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;
};
