#pragma once
// The confirmation of an approved sales order sent to the customer: the user picks the order
// (only approved ones, through the order search) and prints the confirmation; a printout with
// lines records on the server that the confirmation was issued, and by whom.

#include "client/shell/Select_Generico.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmVD_Confirmacao_Pedido : public QDialog {
public:
    explicit TfrmVD_Confirmacao_Pedido(QWidget *owner = nullptr);

    // ---- Components ----
    QLineEdit *editID_Pedido_Venda = nullptr;
    QToolButton *btn_Procura_Certificado = nullptr;
    QLineEdit *editCliente = nullptr;
    QPushButton *btnImprimir = nullptr;

    // ---- Handlers ----
    void btn_Procura_CertificadoClick();
    void editID_Pedido_VendaChange();
    void btnImprimirClick();

    // ---- Private state (public for the tests) ----
    // Razao_Social, EMail, DDD_Comercial, Telefone_Comercial, DDD_Fax, Telefone_Fax,
    // Nome_Contato1, Telefone_Contato1, Nome_Contato2, Telefone_Contato2, Nome_Contato3,
    // Telefone_Contato3 (the customer's) and Pedido_Compra_Cliente (the order's).
    Vetor_Dinamico_Padrao Vetor_Cliente;
    QString sPedido_Compra;

    QString Retornar_Contato() const;
    QString Retornar_Telefone() const;
    QString Retornar_Fax() const;
    QString Montar_SQL_Itens_Pedido() const;
    void Registrar_Emissao_Confirmacao();
};
