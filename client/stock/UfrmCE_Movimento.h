#pragma once
// TfrmCE_Movimento ("Movimentação de Estoque"): the stock movements behind one balance and that
// balance: of a product kept without lots, of a lot in one warehouse and owner, of one length
// of a lot, or every movement of a lot wherever it went (tracking). A double click opens the
// document that caused the movement; in the product view an authorised user enters a write-off
// by requisition from the grid's context menu.
//
// The caller sets the public fields, shows it modally and frees it; openers in other areas set
// them as Qt properties of the same names (read when the window is first shown). The movements
// are read again each time the window becomes active, so they are current after a document or
// the write-off closes.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

#include <map>

class QAction;
class QLabel;
class QLineEdit;
class QWidget;
namespace vx {
class DBGrid;
class DBLookupComboBox;
} // namespace vx

class TfrmCE_Movimento : public QDialog {
public:
    explicit TfrmCE_Movimento(QWidget *owner = nullptr);

    // ---- Inputs (cleared on creation) ----
    int ID_Empresa = 0;
    int ID_Almoxarifado = 0;
    int ID_Terceiro = 0;      // owner of the material (the company itself is also a third party)
    int ID_Produto = 0;
    QString Serie_Lote;
    qint64 ID_Lote = 0;        // 0: a product without lots
    double Lote_Comprimento = 0; // millimetres; 0 when the view is not of one length
    bool Rastreamento_Solicitado = false;

    // The view, chosen from the inputs in this order.
    enum class Visao { Produto, Rastreamento, Comprimento, Lote };
    Visao Visao_Atual() const;
    // The select of the view's movements.
    QString Sentenca_Movimentos() const;

    // ---- Datasets ----
    vx::ClientDataSet cdsCE_Movimento{QStringLiteral("cdsCE_Movimento")};
    vx::ClientDataSet cdsCE_Localizacao{QStringLiteral("cdsCE_Localizacao")};
    vx::ClientDataSet cdsCE_Almoxarifado_Saldo{QStringLiteral("cdsCE_Almoxarifado_Saldo")};
    vx::DataSource dsCE_Movimento;
    vx::DataSource dsCE_Localizacao;

    // ---- Components ----
    QLabel *lblDescricao = nullptr;
    QLineEdit *edtDescricao = nullptr;
    QLabel *lblAlmoxarifado = nullptr;
    QLineEdit *edtAlmoxarifado = nullptr;
    QLabel *lblTerceiro = nullptr;
    QLineEdit *edtTerceiro = nullptr;
    QLabel *lblSaldo_Atual = nullptr;
    QLineEdit *edtSaldo_Atual = nullptr;
    QLabel *lblUnidade = nullptr;
    QLabel *lblLocalizacao = nullptr;
    vx::DBLookupComboBox *dblkpLocalizacao = nullptr;
    QLineEdit *edtLocalizacao = nullptr; // the location shown when there is no movement
    QLabel *lblComprimento = nullptr;
    QLineEdit *edtComprimento = nullptr;
    QLabel *lblMilimetros = nullptr;
    vx::DBGrid *dbgrMovimento = nullptr;
    QWidget *pnlSaldos_Almoxarifados = nullptr;
    std::map<int, QLabel *> lblSaldos_Almoxarifados; // value label of each warehouse of the panel
    QAction *InserirMovtodeBaixaporRequisicao1 = nullptr;

    void Carregar_Movimentos();
    void Abrir_Documento_de_Origem();
    void InserirMovtodeBaixaporRequisicao1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Ler_Propriedades();
    void FormActivate();
    void Montar_Colunas(bool Unitario, bool Requisicao);
    void Preencher_Saldos_Almoxarifados();
    void Layout_Rastreamento();

    bool mostrada_ = false;
    bool layoutRastreamento_ = false;
};
