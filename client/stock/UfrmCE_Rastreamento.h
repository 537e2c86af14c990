#pragma once
// TfrmCE_Rastreamento ("Rastreamento de Lotes"): the family of lots a lot belongs to (the lot
// it was cut or processed from and the lots cut from it, level by level), as the stock
// module's "retornar_rastreamento" answers it, with the lot asked for selected. From any lot
// of the tree the user opens its movements, quality history, certificates or register.
//
// The caller sets Serie_Lote and Lote (openers in other areas as Qt properties of the same
// names), shows it modally and frees it. The tree is read again, and rebuilt from scratch,
// each time the window becomes active.
//
// Every node keeps the series and number of its lot as values: the actions use them, never
// the node's text or its key, so a lot number of seven digits opens whole.

#include "platform/widgets/TreePicker.h"

#include <QDomDocument>
#include <QString>
#include <QStringList>

#include <vector>

class QToolButton;

class TfrmCE_Rastreamento : public vx::TreePicker {
public:
    explicit TfrmCE_Rastreamento(QWidget *owner = nullptr);

    // ---- Inputs ----
    QString Serie_Lote;
    qint64 Lote = 0;

    // ---- State of the last build ----
    int Item_Selecionado_Arvore = 0; // depth-first position of the node of the lot asked for
    int Contador_Arvore = 0;         // nodes added while the tree was built

    // The lot of one node, by its depth-first position.
    struct Lote_No {
        QString Serie_Lote;
        qint64 ID_Lote = 0;
    };
    const std::vector<Lote_No> &Lotes_Arvore() const { return lotes_; }
    // The keys of the nodes in depth-first order: series and number with six digits
    // ("B000123", "B1234567").
    QStringList lbRastreamento() const { return keys(); }

    QTreeWidget *TreeRastreamento = nullptr;
    QToolButton *btnRastreamento_Qualidade = nullptr;
    QToolButton *btnCertificado_Qualidade = nullptr;
    QToolButton *btnCadastro_de_Lotes = nullptr;

    void TreeRastreamentoDblClick();
    void btnRastreamento_QualidadeClick();
    void btnCertificado_QualidadeClick();
    void btnCadastro_de_LotesClick();

protected:
    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;
    void showEvent(QShowEvent *event) override;

private:
    void Montar_No_Rastreamento(const QDomElement &Elemento, QTreeWidgetItem *Pai);
    // The lot of the selected node; false (after "Selecione um lote!") when none is selected.
    bool Lote_Selecionado(Lote_No &Lote_Escolhido) const;

    QDomDocument XML_Rastreamento;
    std::vector<Lote_No> lotes_;
    bool propriedadesLidas_ = false;
};
