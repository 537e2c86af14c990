#pragma once
// Reads one RND ship-notice file (process "004") line by line and stores every record it knows
// on the server, one command of the general module per record or due date: the invoice (AE1)
// with its charges (NF2), withheld taxes (NF5), places (AE3), due dates (NF3) and observations
// (TE1), and its items (AE2) with their taxes and weights (AE4), complements (AE7) and
// references (AE8), each under the invoice of the AE1 before it and the item of the AE2 before
// it. Shows nothing. A file that cannot be read, a field that does not convert, a decimals digit
// it cannot scale by and a refused command end the run with an error; what was sent before
// stays stored.

#include "platform/format/Decimal.h"

#include <QDateTime>
#include <QDomDocument>
#include <QString>

class TEDI_Interpretar_Aviso_de_Embarque {
public:
    QString Nome_do_Arquivo_Texto; // the path of the file to read

    void Execute();

private:
    void Interpretar_Registro_ITP();
    void Interpretar_Registro_AE1();
    void Interpretar_Registro_NF2();
    void Interpretar_Registro_NF3();
    void Interpretar_Registro_NF5();
    void Interpretar_Registro_AE3();
    void Interpretar_Registro_AE2();
    void Interpretar_Registro_AE4();
    void Interpretar_Registro_AE7();
    void Interpretar_Registro_AE8();
    void Interpretar_Registro_TE1();
    void Interpretar_Registro_FTP();

    void Limpar_Estado();
    // Starts Documento as the command Nome with the notice key (and the item's number).
    void Iniciar_Comando(QDomDocument &Documento, const QString &Nome) const;
    void Iniciar_Comando_Item(QDomDocument &Documento) const;
    QString Quantidade_Enviada(const vx::Decimal &Valor) const;
    QString Sentenca_Ultima_Observacao() const;

    QString Linha_Atual;
    QDomDocument XML_Update_Aviso_Embarque;
    QDomDocument XML_Update_Aviso_Embarque_Item;
    QDomDocument XML_Update_Aviso_Embarque_Vencimento;
    QDomDocument XML_Update_Aviso_Embarque_Observacao;

    // ITP
    QString Identificacao_Transmissor_na_Comunicacao;
    QString Identificacao_Receptor_na_Comunicacao;
    // AE1
    qint64 NF_Numero = 0;
    QString NF_Serie;
    QDateTime NF_Data_Emissao;
    vx::Decimal Valor_Total_NF;
    qint64 Casas_Decimais_para_Quantidade = 0;
    qint64 Divisor_de_Quantidade = 0; // kept over the run: 0 until an AE1 sets it
    QString CFOP;
    vx::Decimal ICMS_Valor_Total;
    vx::Decimal IPI_Valor_Total;
    QDateTime Data_Embarque_Mercadoria;
    // NF2
    vx::Decimal Valor_Despesas_Acessorias;
    vx::Decimal Valor_Frete;
    vx::Decimal Valor_Seguro;
    vx::Decimal Valor_Desconto;
    vx::Decimal ICMS_Base;
    vx::Decimal ICMS_Desconto;
    // NF5
    vx::Decimal IRRF_Aliquota;
    vx::Decimal IRRF_Base;
    vx::Decimal IRRF_Valor_Total;
    vx::Decimal ISS_Aliquota;
    vx::Decimal ISS_Base;
    vx::Decimal ISS_Valor_Total;
    vx::Decimal INSS_Base;
    vx::Decimal INSS_Valor_Total;
    // AE3
    QString CNPJ_CPF_Local_Faturamento;
    QString CNPJ_CPF_Local_Cobranca;
    QString CNPJ_CPF_Local_Entrega;
    // AE2
    qint64 ID_Aviso_Embarque_Item = 0;
    QString Pedido_de_Compra;
    QString Codigo_do_Item;
    vx::Decimal Quantidade;
    QString Unidade_de_Medida;
    QString Classificacao_Fiscal;
    vx::Decimal IPI_Aliquota;
    vx::Decimal Valor_Unitario;
    QString Tipo_de_Fornecimento;
    vx::Decimal Desconto_Percentual;
    vx::Decimal Desconto_Valor;
    // AE4
    vx::Decimal ICMS_Aliquota;
    vx::Decimal ICMS_Base_Item;
    vx::Decimal ICMS_Valor;
    vx::Decimal IPI_Valor;
    QString Codigo_Situacao_Tributaria;
    QString Pedido_da_Revenda;
    vx::Decimal Peso_Liquido;
    vx::Decimal Valor_Mercadoria;
    QString Situacao_Tributaria_Federal;
    // AE7
    vx::Decimal ICMS_Desconto_Item;
    QString CFOP_Item;
    vx::Decimal ICMS_Base_Subst_Tributaria;
    vx::Decimal ICMS_Valor_Subst_Tributaria;
    vx::Decimal Quantidade_Acumulada;
    vx::Decimal Peso_Bruto;
    // AE8
    qint64 NF_Remessa_Numero = 0;
    QString NF_Remessa_Serie;
    QDateTime NF_Remessa_Data_Emissao;
    qint64 NF_Remessa_Item = 0;
    QString Numero_da_Corrida;
    QString Codigo_do_Chassi;
    QString Numero_Autorizacao_Faturamento;
};
