#pragma once
// Cadastro de Percentuais Extras por Qualidade: the extra percentage of a material quality within
// a product group of the company. The quality is picked in the quality tree for the chosen group.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class QLineEdit;
class QToolButton;

class TfrmVD_Cotacao_Extras_Qualidade : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmVD_Cotacao_Extras_Qualidade(QWidget *owner = nullptr);

    QLineEdit *edtDescricao_Qualidade = nullptr; // the row's quality, by its description
    QToolButton *btnProcura_Qualidade = nullptr;  // "...", only while a row is added

    void cdsCadastroAfterScroll() override;
    // The quality tree for the chosen group, groups not selectable: a quality above 0 is the
    // row's, anything else clears it; the description shows the tree's text.
    void btnProcura_QualidadeClick();
};
