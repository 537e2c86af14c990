#pragma once
// The two read-only trees of the machine load, each filled from one server command whenever
// the window becomes active, in a fixed-pitch font so that the quantities line up:
// what one order process makes and for whom (its cutting plans and their destinations), and
// the chain of processes still to run for a child lot of an order. Through the registry the
// public fields are properties of their names.

#include "platform/widgets/TreePicker.h"

class QLabel;

class TfrmItens_e_Destinos_de_Carga_de_Maquina : public vx::TreePicker {
public:
    explicit TfrmItens_e_Destinos_de_Carga_de_Maquina(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Ordem_Producao = 0;
    int ID_Ordem_Producao_Processo = 0;
    QString Lote;
    QString Descricao_Lote;

    QLabel *lbOP_Processo = nullptr;
    QLabel *lbLote = nullptr;
    QLabel *lblDescricao_Lote = nullptr;
    QTreeWidget *TreeItens_Destinos = nullptr;

    // The node texts, cut and padded to their columns.
    static QString Texto_Plano(const QString &descricao, const QString &quantidade);
    static QString Texto_Destino(const QDomElement &destino);

protected:
    void showEvent(QShowEvent *event) override;
    void fill() override;
};

class TfrmPR_Processos_Pendentes_para_Fabricacao : public vx::TreePicker {
public:
    explicit TfrmPR_Processos_Pendentes_para_Fabricacao(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Ordem_Producao = 0;
    int ID_Empresa = 0;
    QString Serie_Lote_Filho;
    int ID_Lote_Filho = 0;

    QTreeWidget *TreeItens_Processos = nullptr;

    static QString Texto_Processo(const QDomElement &processo);

protected:
    void fill() override;

private:
    void Adicionar_Processo(QTreeWidgetItem *pai, const QDomElement &processo);
};
