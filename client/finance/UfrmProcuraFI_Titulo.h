#pragma once
// "Procura de Títulos": the criteria of the title register's list (number and parcel, dates,
// status, species, value and balance ranges, the third parties and their place, document,
// account, bank number), at least one, make the select of the matching titles, which the
// register runs; the window runs nothing itself. "Todas as Filiais" widens the company to its
// group and each third party to every registration of the same CNPJ/CPF. Every typed value
// enters the select quoted or as a checked number. Sentenca_SQL_Filtro is empty when the window
// closed without filtering; through the registry it goes back as a property.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vx {
class DBCalcEdit;
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmProcuraFI_Titulo : public QDialog {
public:
    explicit TfrmProcuraFI_Titulo(QWidget *owner = nullptr);

    QString Sentenca_SQL_Filtro;

    vx::ClientDataSet cdsFI_Especie_Titulo{QStringLiteral("cdsFI_Especie_Titulo")};
    vx::ClientDataSet cdsFI_Status_Titulo{QStringLiteral("cdsFI_Status_Titulo")};
    vx::ClientDataSet cdsPG_Pais{QStringLiteral("cdsPG_Pais")};
    vx::ClientDataSet cdsPG_Estado{QStringLiteral("cdsPG_Estado")};
    vx::ClientDataSet cdsTerceiros{QStringLiteral("cdsTerceiros")};

    QLineEdit *edtTitulo = nullptr, *edtParcela = nullptr, *edtMunicipio = nullptr, *edtTerceiro = nullptr, *edtTerceiro_Cobranca = nullptr,
              *edtSerie = nullptr, *edtNumero_Documento = nullptr, *edtGrupo = nullptr, *edtDescricao_da_Conta = nullptr,
              *edtNumero_Bancario = nullptr;
    vx::DBDateEdit *dteEmissao_Inicial = nullptr, *dteEmissao_Final = nullptr, *dteVencto_Inicial = nullptr, *dteVencto_Final = nullptr;
    vx::DBLookupComboBox *cboStatus = nullptr, *dblkpFI_Especie_Titulo = nullptr, *dblkp_ID_Pais = nullptr, *dblkp_Codigo_Estado = nullptr;
    QCheckBox *checkFiliais = nullptr;
    vx::DBCalcEdit *calVl_Inicial = nullptr, *calVl_Final = nullptr, *calSaldo_Inicial = nullptr, *calSaldo_Final = nullptr;
    QToolButton *btnTerceiro = nullptr, *btnTerceiro_Cobranca = nullptr, *btnProcura_Conta = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void FormShow();
    void btnTerceiroClick();
    void btnTerceiro_CobrancaClick();
    void btnProcura_ContaClick();
    void dblkp_ID_PaisChange();
    bool Validar_Criterios_de_Selecao();
    void btnFiltrarClick();
    // The ids of every third party registered with the CNPJ/CPF of the given one, joined by ", ".
    QString Retornar_Terceiros_do_Mesmo_CNPJ_CPF(int ID_Terceiro);

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Escolher_Terceiro(int &ID, QLineEdit *Nome);
    void Carregar_Descricoes_da_Conta();
    void Abrir_Estados();
    // The condition on a third-party column: the chosen one, or with "Todas as Filiais" every
    // registration of its CNPJ/CPF.
    QString Condicao_Terceiro(const QString &Coluna, int ID);

    int ID_Conta_Procura = 0;
    int ID_Terceiro_Procura = 0;
    int ID_Terceiro_Cobranca = 0;
};
