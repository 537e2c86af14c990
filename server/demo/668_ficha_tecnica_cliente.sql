-- Customer technical sheets (Forjaria Sigma's, 11601, is with its product sheets): Metalúrgica
-- Delta (11801) takes the steel mill's certificate, no trailer, and demands cutting orders for
-- third parties' material; Estamparia Kappa (11802) has no sheet yet.
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual, Endereco,
                         Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, Cliente_de_Programacao,
                         Bloqueado_Venda, Bloqueado_Producao, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE, DDD_Comercial, Telefone_Comercial)
VALUES (11801, 1, 'Metalúrgica Delta', 'Metalúrgica Delta S.A.', '11801001000151', 'J', '635000555556', 'Avenida dos Metalúrgicos', 1200,
        'Distrito Industrial', '09790100', 55, 35, 3548708, 1, 'N', 'N', 'N', 'N', 'N', 'N', 'nfe@metalurgicadelta.example', '11', '30436637'),
       (11802, 1, 'Estamparia Kappa', 'Estamparia Kappa Ltda', '11802002000110', 'J', '635000666667', 'Rua das Prensas', 88,
        'Jardim Industrial', '09790200', 55, 35, 3548708, 1, 'N', 'N', 'N', 'N', 'N', 'N', 'nfe@estampariakappa.example', '11', '30436674');

INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (11801, 1), (11802, 1);

INSERT INTO VD_Ficha_Tecnica_Cliente (ID_Empresa, ID_Terceiro, ID_Tipo_Descarga, Qtde_Ajudantes_Necessarios_FT, Peso_Maximo_Fardo_FT,
                                      Permite_Entrada_de_Carreta_FT, ID_Horario_Entrega, Tipo_Certificado_FT, Observacao_FT,
                                      Exigir_Ordem_Corte_Mat_Terceiros, Numero_Lote_Fornecedor_EtiqFinal, EMail_Destino_Certif_Qualidade)
VALUES (1, 11801, 2, 0, 3500.000, 'N', 3, 'U', 'Recebimento somente com agendamento prévio.', 'S', 'S', 'certificados@delta.example');
