#pragma once
// The order confirmation as printed for the customer: A4 portrait, the title on the first
// page, one detail band per item (with its tolerances, its delivery dates and its lengths) and
// the summary on the last page; printed even without items, previewed maximised.
//
// Geometry is in report units of 1/96 inch (kUnidade mm each), the units the growth rules are
// given in: the delivery memo is 14 units per line, its box 13 units more (never below its
// designed 41), the detail band 10 units more than the box (never below 130); the lengths
// section (a 13-unit title over 14 units per line, framed) is added below only for an item
// with lengths.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QString>
#include <QStringList>

class QWidget;

class TfrmVD_Confirmacao_Pedido_Report {
public:
    static constexpr double kUnidade = 25.4 / 96.0; // mm per report unit
    static constexpr int kAltura_Linha_Entrega = 14;
    static constexpr int kMargem_Box = 13;
    static constexpr int kMargem_Banda = 10;

    explicit TfrmVD_Confirmacao_Pedido_Report(QWidget *owner = nullptr);

    // ---- Public fields, set by the window before printing ----
    QString Contato;
    QString Empresa;
    QString Telefone;
    QString Fax;
    QString Pedido_Compra;

    vx::ClientDataSet cdsVD_Confirmacao_Pedido{QStringLiteral("cdsVD_Confirmacao_Pedido")};
    vx::report::Report qrpVD_Confirmacao_Pedido;

    // Opens the report's rows on the select.
    void Abrir(const QString &Sentenca_SQL);
    // The preview, maximised (with its PDF export).
    void Visualizar();

    // The sign when the field's text is not empty, else empty.
    static QString Retornar_Sinal_Tolerancia(const QString &Texto, const QString &Sinal);
    // A tolerance as printed: nothing for a value of 0 or less, else the sign, a blank and
    // the value as "####0.00".
    static QString Texto_Tolerancia(const QVariant &Valor, const QString &Sinal);
    // A delivery line of the box from the date's text, the quantity's text and the unit.
    static QString Linha_Entrega(const QString &Data, const QString &Quantidade, const QString &Unidade);
    // CNPJ, or CPF for a person ("F"), with its mask and label.
    static QString Documento(const QString &Tipo_de_Pessoa, const QString &CNPJ_CPF);

private:
    void Montar_Detalhe(vx::report::BandEvent &e);

    QWidget *owner_;
    vx::report::DataSetRows rows_;
    int Tamanho_Minimo_Box = 41;
    int Tamanho_Minimo_Banda_Detalhe = 130;
};
