#pragma once
// "Relação de Extratos de Comissões por Representante": the invoiced items of the current
// company in a period for one representative (a representative user his own; a user with tied
// representatives theirs when none is chosen; behaviour 12 any), with the buyer's and the
// sales commission of each item (the sales rate raised by the rest-day factor for the
// representatives paid with it), the acquisition margin, and the company's totals of the
// chosen representative. " &Imprimir Relação de Extratos" previews
// TrptExtrato_de_Comissoes_por_Representante over the same rows.

#include "client/management/Comissoes_Representante.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDate>
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBDateEdit;
class DBGrid;
} // namespace vx

class TfrmExtrato_de_Comissoes_por_Representante_Filtro : public QDialog {
public:
    explicit TfrmExtrato_de_Comissoes_por_Representante_Filtro(QWidget *owner = nullptr);
    ~TfrmExtrato_de_Comissoes_por_Representante_Filtro() override;

    int ID_Representante = 0;
    int ID_Terceiro_Selecionado = 0;
    QString sSQL;

    // What a listing is asked for; Vinculados only counts without a representative.
    struct Filtro {
        QString Empresas; // "1" or "1, 2"
        QDate Inicial, Final;
        int Representante = 0;
        QString Vinculados;
        int Terceiro = 0;
    };
    // One row per invoice item (the statement), and the one row of the company's totals.
    static QString Sentenca_Extrato(const Filtro &f);
    static QString Sentenca_Totais(const Filtro &f);

    vx::ClientDataSet cdsExtrato_Empresa_Atual{QStringLiteral("cdsExtrato_Empresa_Atual")};
    // Declares the statement's calculated fields and their formats on a dataset.
    static void Declarar_Campos(vx::ClientDataSet &ds);

    // ---- Components ----
    vx::DBDateEdit *dteInicial = nullptr;
    vx::DBDateEdit *dteFinal = nullptr;
    QLineEdit *edtRepresentante = nullptr;
    QToolButton *btn_Procurar_Representante = nullptr;
    QLineEdit *edtTerceiro = nullptr;
    QToolButton *btnProcurar_Terceiro = nullptr;
    QPushButton *btnFiltrar = nullptr;
    vx::DBGrid *dbgExtrato_Empresa_Atual = nullptr;
    QLabel *lblPeso_EmpresaAtual = nullptr;
    QLabel *lblValor_Total_Bruto_Empresa_Atual = nullptr;
    QLabel *lblValorLiquido_EmpresaAtual = nullptr;
    QPushButton *btnImprimir = nullptr;

    // ---- Handlers ----
    void btn_Procurar_RepresentanteClick();
    void btnProcurar_TerceiroClick();
    void btnFiltrarClick();
    void btnImprimirClick();

private:
    Filtro Filtro_Atual(const QString &Empresas) const;
    void Carregar_Representante_Atual();
    void Montar_SQL_Extrato(const QString &Empresas);
    void Calcular_Totais_Empresa_Atual(int Empresa);
    // Steps shared by the listing and the print: false (after the message) when the user may
    // not list or gave no date.
    bool Acesso_e_Datas();

    vx::DataSource dsExtrato_;
    Comissoes_Representante::TCalculo_Comissoes calculo_;
};
