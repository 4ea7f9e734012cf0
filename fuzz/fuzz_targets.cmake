# The fuzz targets, one fuzz/<name>_fuzzer.cpp each, and the libraries a target's reference needs.
# Both the libFuzzer programs and the replay tests are built from this one list.
set(ZOR_FUZZ_TARGETS
    lz4_decompress
    zip_decompress
    base128
    guid_text
    number_text
    version_text
    string_unicode
    wrapped_string
    string_cursor
    string_search
    string_parse
    string_path
    command_line
    environment
    lexer
    zbf_reader
    config_parser
    settings_handler
    xml_parser
    json_parser
    raw_reader
    load_from_data
    datagram_receiver
    transport_negotiation
    message_object
    codec_negotiation
    web_socket_frame
    web_socket_handshake
    https_request
    https_answer
    diffmap_reader
    image_decoders
    palette_reader
    packed_frame_reader
    image_reader
    text_object_reader
    audio_track_reader
    sound_reader
    wav_loader
    audio_packet_decoder
    system_records
    remote_message_reader
    program_text_parser
    ansi_c_parser
    shape_readers
    svg_path_data
    graphics_value_readers
    graphics_resource_readers
    material_reader
    graphics_attribute_readers
    texture_uploads
    cursor_payload
    frame_update
    server_connection
    ffmpeg_decoder_context
    turbojpeg_decoder_context
    clipboard_uri_lists
    clipboard_file_messages
    clipboard_file_list
    received_item_path
    audio_channel
    shape_generator
    gpu_path_conversion
    glsl_generator
    element_tree_readers
    session_control_frames
    virtual_session_report
    project_value_readers
    nvfbc_restore_token
    wayland_listeners
    pipewire_buffers
    texture_update_rules
    device_text_walk
    text_composition
    cairo_shape_path
    widget_readers
    drawing_element_readers
    scene_document_readers
    amf_broker_frames
    solid_elements
    page_documents
    mesh_readers
    view_item_documents
    physics_attributes
    layout_elements
    page_layout
    scene_step
    mesh_vertex_build
    gui_page_reader
    gui_list_readers
    gui_text_readers
    text_box_edits
    text_box_editing
    gui_skin_reader
    gui_widget_readers
    server_address
    viewer_state
    viewer_frame_queue
    viewer_gui_files
    viewer_connection_events
    viewer_display_menu
    viewer_clipboard_items
)
set(ZOR_FUZZ_LIBS_lz4_decompress PkgConfig::ZOR_LZ4)
set(ZOR_FUZZ_LIBS_zip_decompress ZLIB::ZLIB)
set(ZOR_FUZZ_LIBS_lexer zor_core)
set(ZOR_FUZZ_LIBS_zbf_reader zor_core)
set(ZOR_FUZZ_LIBS_config_parser zor_core)
set(ZOR_FUZZ_LIBS_settings_handler zor_core)
set(ZOR_FUZZ_LIBS_xml_parser zor_core)
set(ZOR_FUZZ_LIBS_json_parser zor_core)
set(ZOR_FUZZ_LIBS_raw_reader zor_core)
set(ZOR_FUZZ_LIBS_load_from_data zor_core)
set(ZOR_FUZZ_LIBS_datagram_receiver zor_core)
set(ZOR_FUZZ_LIBS_transport_negotiation zor_core)
set(ZOR_FUZZ_LIBS_message_object zor_core)
set(ZOR_FUZZ_LIBS_codec_negotiation zor_core)
set(ZOR_FUZZ_LIBS_https_request zor_lib_openssl)
set(ZOR_FUZZ_LIBS_https_answer zor_lib_openssl)
# OpenSSL's SHA-1 and base64 are the reference of the accept value.
set(ZOR_FUZZ_LIBS_web_socket_handshake zor_lib_openssl)
set(ZOR_FUZZ_LIBS_diffmap_reader zor_picture)
set(ZOR_FUZZ_LIBS_image_decoders zor_picture)
set(ZOR_FUZZ_LIBS_palette_reader zor_picture)
set(ZOR_FUZZ_LIBS_packed_frame_reader zor_picture)
set(ZOR_FUZZ_LIBS_system_records zor_core)
set(ZOR_FUZZ_LIBS_image_reader zor_picture)
set(ZOR_FUZZ_LIBS_text_object_reader zor_picture)
set(ZOR_FUZZ_LIBS_audio_track_reader zor_sample)
set(ZOR_FUZZ_LIBS_sound_reader zor_audio)
set(ZOR_FUZZ_LIBS_wav_loader zor_sample)
set(ZOR_FUZZ_LIBS_audio_packet_decoder zor_lib_oggvorbis)
set(ZOR_FUZZ_LIBS_remote_message_reader zor_remote)
set(ZOR_FUZZ_LIBS_program_text_parser zor_language)
set(ZOR_FUZZ_LIBS_ansi_c_parser zor_language)
set(ZOR_FUZZ_LIBS_ffmpeg_decoder_context zor_ffmpeg_decoding)
set(ZOR_FUZZ_LIBS_turbojpeg_decoder_context zor_turbojpeg_decoding)
set(ZOR_FUZZ_LIBS_shape_readers zor_core)
set(ZOR_FUZZ_LIBS_graphics_value_readers zor_core)
set(ZOR_FUZZ_LIBS_graphics_resource_readers zor_graphics)
set(ZOR_FUZZ_LIBS_material_reader zor_graphics)
set(ZOR_FUZZ_LIBS_graphics_attribute_readers zor_graphics)
set(ZOR_FUZZ_LIBS_texture_uploads zor_graphics)
set(ZOR_FUZZ_LIBS_cursor_payload zor_remote)
set(ZOR_FUZZ_LIBS_frame_update zor_remote)
set(ZOR_FUZZ_LIBS_server_connection zor_remote)
set(ZOR_FUZZ_LIBS_clipboard_uri_lists zor_system)
set(ZOR_FUZZ_LIBS_clipboard_file_messages zor_remote)
set(ZOR_FUZZ_LIBS_clipboard_file_list zor_remote)
set(ZOR_FUZZ_LIBS_received_item_path zor_remote)
set(ZOR_FUZZ_LIBS_audio_channel zor_remote zor_lib_oggvorbis)
set(ZOR_FUZZ_LIBS_shape_generator zor_geometry)
set(ZOR_FUZZ_LIBS_gpu_path_conversion zor_graphics)
set(ZOR_FUZZ_LIBS_glsl_generator zor_graphics)
set(ZOR_FUZZ_LIBS_element_tree_readers zor_project)
set(ZOR_FUZZ_LIBS_scene_document_readers zor_project)
set(ZOR_FUZZ_LIBS_session_control_frames zor_remote)
set(ZOR_FUZZ_LIBS_virtual_session_report zor_remote)
set(ZOR_FUZZ_LIBS_project_value_readers zor_core)
set(ZOR_FUZZ_LIBS_nvfbc_restore_token zor_nvidia_classes)
set(ZOR_FUZZ_LIBS_wayland_listeners zor_system)
set(ZOR_FUZZ_LIBS_pipewire_buffers zor_system)
set(ZOR_FUZZ_LIBS_texture_update_rules zor_graphics)
set(ZOR_FUZZ_LIBS_device_text_walk zor_graphics)
# The software device lays the text out in the DejaVu faces the system layer's FreeType opens.
set(ZOR_FUZZ_LIBS_text_composition zor_lib_cairo zor_system)
set(ZOR_FUZZ_LIBS_cairo_shape_path zor_lib_cairo)
set(ZOR_FUZZ_LIBS_widget_readers zor_gui)
set(ZOR_FUZZ_LIBS_drawing_element_readers zor_project)
set(ZOR_FUZZ_LIBS_amf_broker_frames zor_remote)
set(ZOR_FUZZ_LIBS_solid_elements zor_project)
set(ZOR_FUZZ_LIBS_page_documents zor_project)
set(ZOR_FUZZ_LIBS_mesh_readers zor_project)
set(ZOR_FUZZ_LIBS_view_item_documents zor_project)
set(ZOR_FUZZ_LIBS_physics_attributes zor_physics)
set(ZOR_FUZZ_LIBS_layout_elements zor_project)
set(ZOR_FUZZ_LIBS_page_layout zor_engine zor_physics)
set(ZOR_FUZZ_LIBS_scene_step zor_engine zor_physics)
set(ZOR_FUZZ_LIBS_mesh_vertex_build zor_graphics)
set(ZOR_FUZZ_LIBS_gui_page_reader zor_gui zor_engine)
set(ZOR_FUZZ_LIBS_gui_list_readers zor_gui zor_engine)
set(ZOR_FUZZ_LIBS_gui_text_readers zor_gui)
set(ZOR_FUZZ_LIBS_text_box_edits zor_gui)
set(ZOR_FUZZ_LIBS_text_box_editing zor_gui zor_engine zor_system)
set(ZOR_FUZZ_LIBS_gui_skin_reader zor_gui)
set(ZOR_FUZZ_LIBS_gui_widget_readers zor_gui)
# The viewer's parser is compiled into its target alone, without the rest of the viewer's library.
set(ZOR_FUZZ_SOURCES_server_address ${CMAKE_SOURCE_DIR}/apps/vyxviewer/connection/server_address.cpp)
set(ZOR_FUZZ_LIBS_viewer_state vyxviewer_state)
set(ZOR_FUZZ_LIBS_viewer_frame_queue vyxviewer_core)
set(ZOR_FUZZ_LIBS_viewer_gui_files vyxviewer_gui_files zor_engine)
set(ZOR_FUZZ_LIBS_viewer_connection_events vyxviewer_core)
set(ZOR_FUZZ_LIBS_viewer_display_menu vyxviewer_core)
set(ZOR_FUZZ_LIBS_viewer_clipboard_items vyxviewer_core)
