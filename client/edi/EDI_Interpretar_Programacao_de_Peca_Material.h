#pragma once
// Reads one RND delivery-schedule file (process "001") line by line and stores every record it
// knows on the server, one command of the general module per record or delivery group: the
// item programme (PE1), its last delivery and accumulated quantities (PE2), its deliveries by
// date (PE3, PE5) and its observations (TE1), each under the key of the ITP and PE1 before it.
// Shows nothing. A file that cannot be read, a field that does not convert, a decimals digit
// it cannot scale by and a refused command end the run with an error; what was sent before
// stays stored.

#include "platform/format/Decimal.h"

#include <QDateTime>
#include <QDomDocument>
#include <QString>

class TEDI_Interpretar_Programacao_de_Peca_Material {
public:
    QString Nome_do_Arquivo_Texto; // the path of the file to read

    void Execute();

private:
    void Interpretar_Registro_ITP();
    void Interpretar_Registro_PE1();
    void Interpretar_Registro_PE2();
    void Interpretar_Registro_PE3();
    void Interpretar_Registro_PE5();
    void Interpretar_Registro_TE1();
    void Interpretar_Registro_FTP();

    void Limpar_Estado();
    // Starts Documento as the command Nome with the schedule key.
    void Iniciar_Comando(QDomDocument &Documento, const QString &Nome) const;
    QString Quantidade(const vx::Decimal &Valor) const;
    QString Sentenca_Ultima_Observacao() const;

    QString Linha_Atual;
    QDomDocument XML_Update_Programacao;
    QDomDocument XML_Update_Programacao_Item;
    QDomDocument XML_Update_Programacao_Observacao;

    // ITP
    QString Identificacao_Transmissor_na_Comunicacao;
    QString Identificacao_Receptor_na_Comunicacao;
    // PE1
    QString Programa_Identificacao;
    QDateTime Programa_Data_Emissao;
    QString Programa_Identificacao_Anterior;
    QDateTime Programa_Data_Emissao_Anterior;
    QString Cod_Material_do_Cliente;
    QString Cod_Material_do_Fornecedor;
    QString Pedido_de_Compra;
    QString Unidade_de_Medida;
    qint64 Qtde_de_Casas_Decimais_da_Quantidade = 0;
    QString Tipo_de_Fornecimento;
    qint64 Divisor_de_Quantidade = 0; // kept over the run: 0 until a PE1 sets it
    // PE2
    QDateTime Ultima_NF_Data_Entrega;
    qint64 Ultima_NF_Numero = 0;
    QString Ultima_NF_Serie;
    QDateTime Ultima_NF_Data_Emissao;
    vx::Decimal Ultima_NF_Quantidade;
    vx::Decimal Qtde_Entregue_Acumulada;
    vx::Decimal Qtde_Necessaria_Acumulada;
    vx::Decimal Qtde_Lote_Minimo;
    QString Data_Liberacao_Producao;
    QString Data_Liberacao_Materia_Prima;
    QString Tipo_de_Programacao;
    QString Pedido_da_Revenda;
    QString Qualificacao_da_Programacao;
    QString Tipo_de_Pedido_da_Revenda;
    qint64 ID_Tipo_Transporte = 0;
    // the delivery group being read
    QDateTime Data_de_Entrega;
    vx::Decimal Qtde_de_Entrega;
    QDateTime Data_de_Entrega_PE5;
    QString Identificacao_de_Programacao;
    QString Identificacao_Programa_Atual;
};
