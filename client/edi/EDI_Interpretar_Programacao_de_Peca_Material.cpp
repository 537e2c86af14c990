/*
 * Reads a delivery-schedule file and sends its records to the server as update commands. Lines are
 * handled one at a time, and the members one reader fills serve the readers after it: ITP gives
 * the two parties, and PE1 gives the program, the order, the material and the divisor for
 * quantities. PE2, PE3, PE5 and TE1 lines therefore belong to the last PE1 before them. A refused
 * command or an unusable value throws out of the run, and the commands already sent are not undone
 * here.
 */
#include "client/edi/EDI_Interpretar_Programacao_de_Peca_Material.h"

#include "client/edi/EDI_Arquivos_RND.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"

namespace {

// Campo_RND_Data answers a blank field with the zero date, which may still be a valid QDateTime,
// so validity alone would not show that the date is absent.
bool Data_Informada(const QDateTime &Data)
{
    return Data.isValid() && Data != vx::zeroDateTime();
}

} // namespace

// The path must be set beforehand. State is cleared first so that no program or material of an
// earlier file reaches this one; the documents are emptied only when the run finishes without an
// exception.
void TEDI_Interpretar_Programacao_de_Peca_Material::Execute()
{
    Limpar_Estado();
    // Each reader works on Linha_Atual, which the loop fills before the call, and types not listed
    // here are skipped without an error.
    Ler_Arquivo_RND(Nome_do_Arquivo_Texto, Linha_Atual, {
                                                            {QStringLiteral("ITP"), [this] { Interpretar_Registro_ITP(); }},
                                                            {QStringLiteral("PE1"), [this] { Interpretar_Registro_PE1(); }},
                                                            {QStringLiteral("PE2"), [this] { Interpretar_Registro_PE2(); }},
                                                            {QStringLiteral("PE3"), [this] { Interpretar_Registro_PE3(); }},
                                                            {QStringLiteral("PE5"), [this] { Interpretar_Registro_PE5(); }},
                                                            {QStringLiteral("TE1"), [this] { Interpretar_Registro_TE1(); }},
                                                            {QStringLiteral("FTP"), [this] { Interpretar_Registro_FTP(); }},
                                                        });
    XML_Update_Programacao.clear();
    XML_Update_Programacao_Item.clear();
    XML_Update_Programacao_Observacao.clear();
}

// The assignment of a new object clears every member, so only the values to keep are named: the
// path, which Execute uses right after this, and the divisor.
void TEDI_Interpretar_Programacao_de_Peca_Material::Limpar_Estado()
{
    // The divisor is not reset: it holds until a PE1 sets it.
    const qint64 divisor = Divisor_de_Quantidade;
    const QString arquivo = Nome_do_Arquivo_Texto;
    *this = TEDI_Interpretar_Programacao_de_Peca_Material();
    Nome_do_Arquivo_Texto = arquivo;
    Divisor_de_Quantidade = divisor;
    // Default dates are invalid, so they are set to the zero date, the value a blank field gives
    // and the one Texto_Data_RND writes as "30/12/1899".
    const QDateTime zero = vx::zeroDateTime();
    Programa_Data_Emissao = Programa_Data_Emissao_Anterior = zero;
    Ultima_NF_Data_Entrega = Ultima_NF_Data_Emissao = zero;
    Data_de_Entrega = Data_de_Entrega_PE5 = zero;
}

// Besides the two parties, the key names the current program, the previous one and the purchase
// order, all from the last PE1. The parties go as they stand in the ITP line, padding included;
// only the select for observations trims them. The material code is not part of it, so readers
// that need it add it themselves.
void TEDI_Interpretar_Programacao_de_Peca_Material::Iniciar_Comando(QDomDocument &Documento, const QString &Nome) const
{
    Criar_Raiz_XML(Documento, Nome);
    Adicionar_Elemento_XML(Documento, QStringLiteral("cnpj_cpf_transmissor"), Identificacao_Transmissor_na_Comunicacao);
    Adicionar_Elemento_XML(Documento, QStringLiteral("cnpj_cpf_receptor"), Identificacao_Receptor_na_Comunicacao);
    Adicionar_Elemento_XML(Documento, QStringLiteral("programa_identificacao"), Programa_Identificacao);
    Adicionar_Elemento_XML(Documento, QStringLiteral("programa_data_emissao"), Texto_Data_RND(Programa_Data_Emissao));
    Adicionar_Elemento_XML(Documento, QStringLiteral("programa_identificacao_anterior"), Programa_Identificacao_Anterior);
    Adicionar_Elemento_XML(Documento, QStringLiteral("programa_data_emissao_anterior"), Texto_Data_RND(Programa_Data_Emissao_Anterior));
    Adicionar_Elemento_XML(Documento, QStringLiteral("pedido_de_compra"), Pedido_de_Compra);
}

// With 3 decimals given by the PE1, 12345 is sent as "12,345". Before a PE1 has set the divisor, a
// quantity above 0 throws, while 0 is sent as it is.
QString TEDI_Interpretar_Programacao_de_Peca_Material::Quantidade(const vx::Decimal &Valor) const
{
    return Texto_Quantidade_Lida_RND(Valor, Divisor_de_Quantidade, QStringLiteral("PE1"), Linha_Atual);
}

void TEDI_Interpretar_Programacao_de_Peca_Material::Interpretar_Registro_ITP()
{
    Identificacao_Transmissor_na_Comunicacao = Campo_RND(Linha_Atual, 26, 39);
    Identificacao_Receptor_na_Comunicacao = Campo_RND(Linha_Atual, 40, 53);
}

// Starts a program for one material. Everything it stores is reused by later lines until the next
// PE1 replaces it, so the members must be filled before Iniciar_Comando reads them.
void TEDI_Interpretar_Programacao_de_Peca_Material::Interpretar_Registro_PE1()
{
    Programa_Identificacao = Campo_RND_Aparado(Linha_Atual, 7, 15);
    Programa_Data_Emissao = Campo_RND_Data(Linha_Atual, 16, 21);
    Programa_Identificacao_Anterior = Campo_RND_Aparado(Linha_Atual, 22, 30);
    Programa_Data_Emissao_Anterior = Campo_RND_Data(Linha_Atual, 31, 36);
    Cod_Material_do_Cliente = Campo_RND_Aparado(Linha_Atual, 37, 66);
    Cod_Material_do_Fornecedor = Campo_RND_Aparado(Linha_Atual, 67, 96);
    Pedido_de_Compra = Campo_RND_Aparado(Linha_Atual, 97, 108);
    Unidade_de_Medida = Campo_RND_Aparado(Linha_Atual, 125, 126);
    Qtde_de_Casas_Decimais_da_Quantidade = Campo_RND_Inteiro(Linha_Atual, 127, 127);
    Tipo_de_Fornecimento = Campo_RND_Aparado(Linha_Atual, 128, 128);
    // Placed ahead of the command so that a decimals digit outside 0 to 6 stops the run before the
    // program is stored. A blank digit counts as 0 and gives a divisor of 1.
    Definir_Divisor_de_Quantidade(Qtde_de_Casas_Decimais_da_Quantidade, Divisor_de_Quantidade, QStringLiteral("PE1"));

    QDomDocument &xml = XML_Update_Programacao;
    Iniciar_Comando(xml, QStringLiteral("update_edi_programacao"));
    Adicionar_Elemento_XML(xml, QStringLiteral("cod_material_do_cliente"), Cod_Material_do_Cliente);
    Adicionar_Elemento_XML(xml, QStringLiteral("cod_material_do_fornecedor"), Cod_Material_do_Fornecedor);
    Adicionar_Elemento_XML(xml, QStringLiteral("unidade_de_medida"), Unidade_de_Medida);
    Adicionar_Elemento_XML(xml, QStringLiteral("tipo_de_fornecimento"), Tipo_de_Fornecimento);
    Enviar_Comando_RND(xml);
}

// Adds the last invoice, the accumulated quantities and the order details to the program, using
// the same command name and document as PE1.
void TEDI_Interpretar_Programacao_de_Peca_Material::Interpretar_Registro_PE2()
{
    Ultima_NF_Data_Entrega = Campo_RND_Data(Linha_Atual, 4, 9);
    Ultima_NF_Numero = Campo_RND_Inteiro(Linha_Atual, 10, 15);
    Ultima_NF_Serie = Campo_RND_Aparado(Linha_Atual, 16, 19);
    Ultima_NF_Data_Emissao = Campo_RND_Data(Linha_Atual, 20, 25);
    // These four quantities are held as bare digits and scaled only when the command is built, so
    // the line cannot be sent unless a PE1 came first or they are all 0 or less.
    Ultima_NF_Quantidade = Campo_RND_Valor(Linha_Atual, 26, 37);
    Qtde_Entregue_Acumulada = Campo_RND_Valor(Linha_Atual, 38, 51);
    Qtde_Necessaria_Acumulada = Campo_RND_Valor(Linha_Atual, 52, 65);
    Qtde_Lote_Minimo = Campo_RND_Valor(Linha_Atual, 66, 77);
    // The two release fields are four characters wide, too short for the six-character date
    // reader, so they are passed on as text.
    Data_Liberacao_Producao = Campo_RND_Aparado(Linha_Atual, 81, 84);
    Data_Liberacao_Materia_Prima = Campo_RND_Aparado(Linha_Atual, 85, 88);
    Tipo_de_Programacao = Campo_RND_Aparado(Linha_Atual, 102, 102);
    Pedido_da_Revenda = Campo_RND_Aparado(Linha_Atual, 103, 115);
    Qualificacao_da_Programacao = Campo_RND_Aparado(Linha_Atual, 116, 116);
    Tipo_de_Pedido_da_Revenda = Campo_RND_Aparado(Linha_Atual, 117, 118);
    // Not read from the line: every PE2 sends the fixed value 1.
    ID_Tipo_Transporte = 1;

    QDomDocument &xml = XML_Update_Programacao;
    Iniciar_Comando(xml, QStringLiteral("update_edi_programacao"));
    Adicionar_Elemento_XML(xml, QStringLiteral("ultima_nf_data_entrega"), Texto_Data_RND(Ultima_NF_Data_Entrega));
    Adicionar_Elemento_XML(xml, QStringLiteral("ultima_nf_numero"), QString::number(Ultima_NF_Numero));
    Adicionar_Elemento_XML(xml, QStringLiteral("ultima_nf_serie"), Ultima_NF_Serie);
    Adicionar_Elemento_XML(xml, QStringLiteral("ultima_nf_data_emissao"), Texto_Data_RND(Ultima_NF_Data_Emissao));
    Adicionar_Elemento_XML(xml, QStringLiteral("ultima_nf_quantidade"), Quantidade(Ultima_NF_Quantidade));
    Adicionar_Elemento_XML(xml, QStringLiteral("qtde_entregue_acumulada"), Quantidade(Qtde_Entregue_Acumulada));
    Adicionar_Elemento_XML(xml, QStringLiteral("qtde_necessaria_acumulada"), Quantidade(Qtde_Necessaria_Acumulada));
    Adicionar_Elemento_XML(xml, QStringLiteral("qtde_lote_minimo"), Quantidade(Qtde_Lote_Minimo));
    Adicionar_Elemento_XML(xml, QStringLiteral("data_liberacao_producao"), Data_Liberacao_Producao);
    Adicionar_Elemento_XML(xml, QStringLiteral("data_liberacao_materia_prima"), Data_Liberacao_Materia_Prima);
    Adicionar_Elemento_XML(xml, QStringLiteral("tipo_de_programacao"), Tipo_de_Programacao);
    Adicionar_Elemento_XML(xml, QStringLiteral("pedido_da_revenda"), Pedido_da_Revenda);
    Adicionar_Elemento_XML(xml, QStringLiteral("qualificacao_da_programacao"), Qualificacao_da_Programacao);
    Adicionar_Elemento_XML(xml, QStringLiteral("tipo_de_pedido_da_revenda"), Tipo_de_Pedido_da_Revenda);
    Adicionar_Elemento_XML(xml, QStringLiteral("id_tipo_transporte"), QString::number(ID_Tipo_Transporte));
    Enviar_Comando_RND(xml);
}

// The line holds seven slots of 17 positions, starting at 4, 21, 38 and so on up to 106. In each,
// the date takes the first six positions, the next two are not read, and the quantity takes the
// last nine.
void TEDI_Interpretar_Programacao_de_Peca_Material::Interpretar_Registro_PE3()
{
    for (int k = 0; k < 7; ++k) {
        const int inicio = 4 + 17 * k;
        Data_de_Entrega = Campo_RND_Data(Linha_Atual, inicio, inicio + 5);
        Qtde_de_Entrega = Campo_RND_Valor(Linha_Atual, inicio + 8, inicio + 16);
        // A slot needs both a date and a quantity above 0 to be sent. Skipping goes on to the next
        // slot, so gaps are allowed. The date is converted before this test, so an impossible one
        // ends the run even when its quantity is 0.
        if (!Data_Informada(Data_de_Entrega) || Qtde_de_Entrega <= vx::Decimal(0))
            continue;
        QDomDocument &xml = XML_Update_Programacao_Item;
        Iniciar_Comando(xml, QStringLiteral("update_edi_programacao_item"));
        Adicionar_Elemento_XML(xml, QStringLiteral("cod_material_do_cliente"), Cod_Material_do_Cliente);
        Adicionar_Elemento_XML(xml, QStringLiteral("data_de_entrega"), Texto_Data_RND(Data_de_Entrega));
        Adicionar_Elemento_XML(xml, QStringLiteral("qtde_de_entrega"), Quantidade(Qtde_de_Entrega));
        Enviar_Comando_RND(xml);
    }
}

// Seven slots again, but of 16 positions, from 4 to 100: six for the date, one for the schedule
// identification and nine for the current program. The command is the one PE3 uses, with the same
// material and a delivery date, but it carries identifications instead of a quantity.
void TEDI_Interpretar_Programacao_de_Peca_Material::Interpretar_Registro_PE5()
{
    for (int k = 0; k < 7; ++k) {
        const int inicio = 4 + 16 * k;
        Data_de_Entrega_PE5 = Campo_RND_Data(Linha_Atual, inicio, inicio + 5);
        // Only the date decides here. Each slot brings its own date, so it need not stand at the
        // same place as the matching slot of a PE3.
        if (!Data_Informada(Data_de_Entrega_PE5))
            continue;
        Identificacao_de_Programacao = Campo_RND_Aparado(Linha_Atual, inicio + 6, inicio + 6);
        Identificacao_Programa_Atual = Campo_RND_Aparado(Linha_Atual, inicio + 7, inicio + 15);
        QDomDocument &xml = XML_Update_Programacao_Item;
        Iniciar_Comando(xml, QStringLiteral("update_edi_programacao_item"));
        Adicionar_Elemento_XML(xml, QStringLiteral("cod_material_do_cliente"), Cod_Material_do_Cliente);
        Adicionar_Elemento_XML(xml, QStringLiteral("data_de_entrega"), Texto_Data_RND(Data_de_Entrega_PE5));
        Adicionar_Elemento_XML(xml, QStringLiteral("identificacao_de_programacao"), Identificacao_de_Programacao);
        Adicionar_Elemento_XML(xml, QStringLiteral("identificacao_programa_atual"), Identificacao_Programa_Atual);
        Enviar_Comando_RND(xml);
    }
}

// Finds the highest observation number stored for the current program. The file's values were
// trimmed, so the columns go through RTrim to match them even when stored with trailing blanks.
// The material is not a condition, so the numbers run across all materials of the program.
QString TEDI_Interpretar_Programacao_de_Peca_Material::Sentenca_Ultima_Observacao() const
{
    // The file's texts enter the select only as quoted literals.
    QString sql = QStringLiteral("Select Max(O.ID_Observacao)  From EDI_Programacao_Observacao O, EDI_Programacao P"
                                 "  Where O.ID_Programacao = P.ID_Programacao")
                  + QStringLiteral("  and P.CNPJ_CPF_Transmissor = ") + vx::sqlText(Identificacao_Transmissor_na_Comunicacao.trimmed())
                  + QStringLiteral("  and P.CNPJ_CPF_Receptor = ") + vx::sqlText(Identificacao_Receptor_na_Comunicacao.trimmed())
                  + QStringLiteral("  and RTrim(P.Programa_Identificacao) = ") + vx::sqlText(Programa_Identificacao)
                  + QStringLiteral("  and RTrim(P.Pedido_de_Compra) = ") + vx::sqlText(Pedido_de_Compra)
                  + QStringLiteral("  and P.Programa_Data_Emissao = ") + vx::sqlDate(Programa_Data_Emissao.date());
    // The previous program narrows the search only when the PE1 named one; a blank value would
    // otherwise demand a stored blank. The date below follows the same rule with the zero date.
    if (!Programa_Identificacao_Anterior.isEmpty())
        sql += QStringLiteral("  and RTrim(P.Programa_Identificacao_Anterior) = ") + vx::sqlText(Programa_Identificacao_Anterior);
    if (Data_Informada(Programa_Data_Emissao_Anterior))
        sql += QStringLiteral("  and P.Programa_Data_Emissao_Anterior = ") + vx::sqlDate(Programa_Data_Emissao_Anterior.date());
    return sql;
}

// The highest number is asked once per line, before its texts go out, so consecutive TE1 lines
// continue one numbering. With nothing stored the first text that is not blank gets 1.
void TEDI_Interpretar_Programacao_de_Peca_Material::Interpretar_Registro_TE1()
{
    for (const auto &[numero, texto] : Observacoes_TE1(Linha_Atual, Ultima_Observacao_RND(Sentenca_Ultima_Observacao()))) {
        QDomDocument &xml = XML_Update_Programacao_Observacao;
        Iniciar_Comando(xml, QStringLiteral("update_edi_programacao_observacao"));
        Adicionar_Elemento_XML(xml, QStringLiteral("cod_material_do_cliente"), Cod_Material_do_Cliente);
        Adicionar_Elemento_XML(xml, QStringLiteral("id_observacao"), QString::number(numero));
        Adicionar_Elemento_XML(xml, QStringLiteral("observacao"), texto);
        Enviar_Comando_RND(xml);
    }
}

// Reading goes on after the trailer, so any later line of a listed type is still interpreted.
void TEDI_Interpretar_Programacao_de_Peca_Material::Interpretar_Registro_FTP()
{
    // The trailer carries nothing the schedule keeps.
}
