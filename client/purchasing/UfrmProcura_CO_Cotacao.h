#pragma once
// TfrmProcura_CO_Cotacao ("Procura de Cotações"): the search of the quotation window's Filter.
// It leaves the select of the current company's quotations the user created or approves (all
// of them with behaviour 138) in Sentenca_SQL and sets Faz_Novo_Filtro; both are also
// properties, empty and false when closed unsearched.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
namespace vx {
class DBCalcEdit;
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmProcura_CO_Cotacao : public QDialog {
public:
    explicit TfrmProcura_CO_Cotacao(QWidget *owner = nullptr);

    int ID_Terceiro = 0;
    int ID_Produto = 0;
    QString Sentenca_SQL;
    bool Faz_Novo_Filtro = false;

    vx::ClientDataSet cdsStatus_Cotacao{QStringLiteral("cdsStatus_Cotacao")};

    vx::DBCalcEdit *edtCotacao = nullptr;
    vx::DBDateEdit *edtInicial_Inclusao = nullptr, *edtFinal_Inclusao = nullptr;
    vx::DBDateEdit *edtInicial_Aprovacao = nullptr, *edtFinal_Aprovacao = nullptr;
    QLineEdit *edtFornecedor = nullptr, *edtProduto = nullptr, *edtDescricao_Geral = nullptr;
    QPushButton *btnProcura_Terceiro = nullptr, *btnProcura_Produto = nullptr, *btnFiltrar = nullptr;
    vx::DBLookupComboBox *dblkpStatus_Cotacao = nullptr;

    void btnFiltrarClick();
    void btnProcura_TerceiroClick();
    void btnProcura_ProdutoClick();

private:
    void Publicar();
};
